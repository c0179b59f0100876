/*
 * Drives the streaming site's page: registering a nickname, logging in, listing other channels,
 * showing the dashboard and applying for partnership. The fingerprint pad reports a finished scan
 * through a flag, which the registration and login panels poll each frame to enable their buttons.
 * Registration stores the nickname, login sets a flag on the page, and the page's update copies
 * the channel's figures from BlenderShowAds into the texts. The list of other channels must be
 * drawn before it is sorted and shown, since the second step also sums the viewers that the page
 * reports.
 */
#include "streaming/channel/blender_page.h"

#include <algorithm>

#include "computer/browser/mail_manager.h"
#include "computer/desktop/computer_click.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"
#include "foundation/money.h"
#include "foundation/quests/quest_manager.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/stats/average_viewer.h"

namespace streaming {
namespace {

using engine::Button;
using engine::Text;
using engine::Tr;
using foundation::TrailingDollars;

// The chat reads the same key in chat_manager.cpp to recognise the streamer's own lines, so the
// name has to change in both places. An empty value means that no channel is registered.
constexpr engine::Key<std::string> kNickname{"blendernickname"};
constexpr engine::Key<int> kStreamKey{"streamkey"};
constexpr engine::Key<std::string> kPartner{"blenderpartner"};
// The upper bound is not reached, so a new stream key lies from 1000 to 9998 and has four digits.
constexpr int kLowestKey = 1000, kKeysBelow = 9999;
// Each is a minimum that counts as met when equalled, and all three are needed together.
constexpr int kPartnerViewers = 400, kPartnerFollowers = 5000, kPartnerSubs = 100;

// CloseAllPanel hides just the panels named here, so a new panel has to be added or it stays up
// beside the next one. The same goes for the markers below.
constexpr std::string_view kPanels[] = {"welcomePanel",      "loginPanel",     "registerPanel",
                                        "blenderPrimePanel", "dashboardPanel", "becomeAPartnerPanel",
                                        "streamsPanel"};
constexpr std::string_view kMarkers[] = {"welcomeBtnImage", "streamBtnImage", "blenderPrimeBtnImage",
                                         "consoleImage", "partnerImage"};

BlenderShowAds& Channel() { return *BlenderShowAds::Instance; }

std::string PeopleWatching(int viewers) { return Tr("{0} people are watching streams right now.", viewers); }

}  // namespace

BlenderFinger::BlenderFinger(engine::Object& object)
    : Component(object), fingerAnim(object.Require<engine::Animator>()) {
  // The end of the scan comes from an event in the animation clip, so the clip decides how long
  // the finger must rest.
  fingerAnim.ClipEvent("FingerEnded").Listen(*this, [this] { fingerCompleted = true; });
}

// Needed whenever a panel opens: lifting the finger no longer undoes a finished scan, so an old
// one would otherwise count for the next use.
void BlenderFinger::Reset() {
  fingerCompleted = false;
  fingerAnim.SetBool("finger", false);
}

void BlenderFinger::OnPointerDown(const engine::Pointer&) {
  fingerAnim.SetBool("finger", true);
  computer::ComputerClickSfx();
}

void BlenderFinger::OnPointerUp(const engine::Pointer&) {
  // Lifting the finger early calls the scan off; after its end the pad stays as read until Reset.
  if (!fingerCompleted) fingerAnim.SetBool("finger", false);
}

Registration::Registration(engine::Object& object)
    : Component(object),
      nickNameInputField(Find<engine::Field>("registerNickname")),
      registrationCompleteBtn(Find<Button>("registrationCompleteBtn")),
      blenderFinger(Find("blenderFinger").Add<BlenderFinger>()) {
  registrationCompleteBtn.clicked.Listen(*this, &Registration::CompleteRegistration);
}

void Registration::OnShow() {
  Find("completedRegistration").SetActive(false);
  // A stored nickname brings up this notice but does not block the form: registering again
  // replaces the name.
  Find("alreadyHasAccount").SetActive(!kNickname.Get().empty());
  blenderFinger.Reset();
  nickNameInputField.SetText("");
}

void Registration::Update(float) {
  // Checked each frame because the text can be emptied again after the scan has ended.
  registrationCompleteBtn.SetInteractable(!nickNameInputField.GetText().empty() &&
                                          blenderFinger.fingerCompleted);
}

// The disabled button is the guard here, as the method checks nothing itself. A direct caller must
// make sure that the field is filled, or an empty nickname is stored and the channel reads as
// unregistered.
void Registration::CompleteRegistration() {
  kNickname.Set(nickNameInputField.GetText());
  Find("alreadyHasAccount").SetActive(false);
  Find("completedRegistration").SetActive(true);
  foundation::QuestManager::Instance->CompleteQuest(foundation::QuestNumber::registerChannel);
}

BlenderLoginPanel::BlenderLoginPanel(engine::Object& object)
    : Component(object),
      loginButton(Find<Button>("loginButton")),
      loginFinger(Find("loginFinger").Add<BlenderFinger>()) {
  loginButton.clicked.Listen(*this, &BlenderLoginPanel::LoginButton);
}

void BlenderLoginPanel::OnShow() {
  // When the player is already logged in, the next Update shows this again, since it follows
  // isLogin.
  Find("loginCompleted").SetActive(false);
  loginFinger.Reset();
  loginButton.SetInteractable(false);
  const std::string stored = kNickname.Get();
  Find("registrationInfo").SetActive(stored.empty());
  Find<Text>("loginNickname").SetText(stored);
}

void BlenderLoginPanel::Update(float) {
  // A finished scan is not enough: with no nickname stored the button stays off, and OnShow has
  // put up the registration hint instead.
  loginButton.SetInteractable(loginFinger.fingerCompleted && !kNickname.Get().empty());
  Find("loginCompleted").SetActive(BlenderPage::Instance->isLogin);
}

void BlenderLoginPanel::LoginButton() {
  // This lives in memory on the page and is not written to the store, unlike the nickname, so a
  // newly made page starts logged out.
  BlenderPage::Instance->isLogin = true;
  Find<Text>("loginNickname").SetText(kNickname.Get());
  Find("loginCompleted").SetActive(true);
}

Streams::Streams(engine::Object& object, const engine::DataNode& streamers) : Component(object) {
  for (const engine::DataNode& node : streamers.children) {
    node.ExpectKind("streamer");
    streamerPersons.push_back({node.Text("name"), node.Text("picture"), node.Get<int>("min-viewers"),
                               node.Get<int>("max-viewers")});
    // The maximum is not reached when viewers are drawn, so equal bounds would leave no number to
    // pick. Bounds of 10 and 11 give 10 each time.
    if (streamerPersons.back().maxViewer <= streamerPersons.back().minViewer)
      node.Fail("max-viewers", "must be above min-viewers");
  }
  streamers.RejectUnread();
  // SetStreamerList lists a channel at most once, so with fewer channels than rows its search for
  // an unlisted one could not end.
  if (streamerPersons.size() < kRows) streamers.Fail("needs a streamer for each of the 50 rows");
  // The rows are made with the page, and hidden until the list is first drawn: the hour that draws it
  // only fills them.
  streamList.reserve(kRows);
  auto& rows = Find<engine::RowTemplate>("streamObj");
  for (int i = 0; i < kRows; ++i) shownRows.push_back(&rows.Add());
  for (engine::Object* row : shownRows) row->SetActive(false);
}

// Fills each row by picking at random until an unlisted channel turns up. With exactly 50 channels
// the last row has one candidate left and takes about 50 picks on average; a longer list shortens
// the search. The rows keep pointers into streamerPersons, so that vector must not grow after the
// constructor, or they could dangle.
void Streams::SetStreamerList() {
  // Marks left from the previous draw would shrink the choice, and with few spare channels the
  // loop below would find none.
  for (StreamerPerson& person : streamerPersons) person.isListed = false;
  streamList.clear();
  for (int row = 0; row < kRows; ++row) {
    StreamerPerson* person = nullptr;
    do person = &engine::RandomPick(streamerPersons);
    while (person->isListed);
    person->isListed = true;
    streamList.push_back({person, engine::RandomInt(person->minViewer, person->maxViewer)});
  }
}

// Call it after SetStreamerList. Channels with equal viewers keep the order in which they were
// drawn, and totalViewers is summed afresh, so repeated calls do not add up.
void Streams::ListedHighViewerToLow() {
  std::ranges::stable_sort(streamList, std::greater{}, &Row::viewers);
  totalViewers = 0;
  auto& rows = Find<engine::RowTemplate>("streamObj");
  while (shownRows.size() < streamList.size()) shownRows.push_back(&rows.Add());
  // Row objects are reused from one draw to the next, and those beyond the end of the list are
  // hidden rather than destroyed.
  for (std::size_t i = 0; i < shownRows.size(); ++i) shownRows[i]->SetActive(i < streamList.size());
  for (std::size_t i = 0; i < streamList.size(); ++i) {
    const Row& row = streamList[i];
    engine::Object& shown = *shownRows[i];
    shown.Find<Text>("nameTxt").SetText(row.person->_streamerName);
    shown.Find<Text>("viewerTxt").SetText(Tr("{0} viewer", row.viewers));
    shown.Find<engine::Image>("img").SetEmoji(row.person->streamSprite);
    totalViewers += row.viewers;
  }
}

// Finds its elements once, at construction, so they must be on the page by then. The members are
// references, so Update can write to the elements even through a const Dashboard.
struct BlenderPage::Dashboard {
  explicit Dashboard(engine::Object& page)
      : peopleCount(page.Find<Text>("peopleCountTxt")),
        streamsPeople(page.Find<Text>("streamsPeopleTxt")),
        streamKey(page.Find<Text>("streamKeyTxt")),
        console(page.Find("ConsoleBtn")),
        becomePartner(page.Find("becomeaPartnerBtn")),
        login(page.Find("LoginButton")),
        signUp(page.Find("RegisterButton")),
        verifiedBadge(page.Find("verifiedBadge")),
        apply(page.Find<Button>("becomeAPartnerBtn")),
        applicationProcess(page.Find("applicationprocess")),
        partner(page.Find("partnerTxt")),
        partnerViewers(page.Find<Text>("partnerViewersTxt")),
        partnerFollowers(page.Find<Text>("partnerFollowersTxt")),
        partnerSubs(page.Find<Text>("partnerSubsTxt")),
        totalFollowers(page.Find<Text>("totalFollowersTxt")),
        totalSubs(page.Find<Text>("totalSubsTxt")),
        adsRevenues(page.Find<Text>("adsRevenuesTxt")),
        blenderShare(page.Find<Text>("blenderShareTxt")),
        expectedEarnings(page.Find<Text>("expectedEarningsTxt")),
        subsGoal(page.Find<Text>("subsGoalTxt")),
        averageViewer(page.Find<Text>("averiageViewer")),
        paymentDate(page.Find<Text>("paymentDateTxt")),
        sliderValue(page.Find<Text>("sliderValue")),
        expectedAdsRevenue(page.Find<Text>("expectedAdsRevenue")),
        countDownRow(page.Find("countDownRow")),
        countDown(page.Find<Text>("countDown")),
        showAds(page.Find<Button>("showAdsButton")) {}

  Text &peopleCount, &streamsPeople, &streamKey;
  engine::Object &console, &becomePartner, &login, &signUp, &verifiedBadge;
  Button& apply;
  engine::Object &applicationProcess, &partner;
  Text &partnerViewers, &partnerFollowers, &partnerSubs, &totalFollowers, &totalSubs;
  Text &adsRevenues, &blenderShare, &expectedEarnings, &subsGoal, &averageViewer, &paymentDate;
  Text &sliderValue, &expectedAdsRevenue;
  engine::Object& countDownRow;
  Text& countDown;
  Button& showAds;
};

BlenderPage::BlenderPage(engine::Object& object)
    : Component(object),
      adSlider(Find<engine::Slider>("adSlider")),
      nickname(Find<Text>("nickname")),
      dashboard(std::make_unique<Dashboard>(object)) {
  Find("registerPanel").Add<Registration>();
  Find("loginPanel").Add<BlenderLoginPanel>();
  // The listener keeps views of the panel and marker names, not copies, so pass literals or
  // strings that outlive the page. The button's name is needed during the call alone. Leaving out
  // the marker, as login and registration do, turns all markers off.
  const auto bind = [this](std::string_view button, std::string_view panel, std::string_view marker = {}) {
    Find<Button>(button).clicked.Listen(*this, [this, panel, marker] { CloseAllPanel(panel, marker); });
  };
  bind("WelcomeButton", "welcomePanel", "welcomeBtnImage");
  bind("LoginButton", "loginPanel");
  bind("RegisterButton", "registerPanel");
  bind("WelcomeRegister", "registerPanel");
  bind("BlenderPrimeButton", "blenderPrimePanel", "blenderPrimeBtnImage");
  bind("StreamsButton", "streamsPanel", "streamBtnImage");
  bind("WelcomeBrowse", "streamsPanel", "streamBtnImage");
  Find<Button>("ConsoleBtn").clicked.Listen(*this, &BlenderPage::ShowDashboard);
  Find<Button>("becomeaPartnerBtn").clicked.Listen(*this, [this] {
    CloseAllPanel("becomeAPartnerPanel", "partnerImage");
    AverageViewer::Instance->GetAverageViews();
  });
  Find<Button>("becomeAPartnerBtn").clicked.Listen(*this, &BlenderPage::JoinBtn);
  Find<Button>("showAdsButton").clicked.Listen(*this, [] { BlenderShowAds::Instance->ShowAds(); });
}

// Defined here, where Dashboard is complete, because the header's unique_ptr cannot delete an
// incomplete type.
BlenderPage::~BlenderPage() = default;

void BlenderPage::OnShow() {
  // The other channels are drawn when the site is first seen, and then each hour.
  if (Streams& streams = *Streams::Instance; streams.streamList.empty()) {
    streams.SetStreamerList();
    streams.ListedHighViewerToLow();
  }
  AverageViewer::Instance->GetAverageViews();
  CloseAllPanel("welcomePanel", "welcomeBtnImage");
  // Update writes the nickname only while logged in, so it has to be blanked here otherwise.
  if (!isLogin) nickname.SetText("");
  // Zero or less means that there is no key yet. One is drawn on the first visit and stored, so
  // later visits show the same key.
  if (kStreamKey.Get() <= 0) kStreamKey.Set(engine::RandomInt(kLowestKey, kKeysBelow));
  // Fills the texts right away instead of leaving old values up until the next frame.
  Update(0);
}

void BlenderPage::ShowDashboard() {
  CloseAllPanel("dashboardPanel", "consoleImage");
  AverageViewer::Instance->GetAverageViews();
}

// Both names must match an entry exactly: a misspelt panel name would hide every panel, just as an
// empty marker puts out every marker.
void BlenderPage::CloseAllPanel(std::string_view shown, std::string_view marker) {
  for (std::string_view panel : kPanels) Find(panel).SetActive(panel == shown);
  for (std::string_view each : kMarkers) Find(each).SetActive(each == marker);
}

void BlenderPage::JoinBtn() {
  // Through Update this disables the apply button until CheckPartnershipAppeal clears it, so one
  // application waits at a time.
  tryJoinPartner = true;
  computer::MailManager::Instance->GenerateMail(
      "Blender Noreply", Tr("Thank you for applying to the Blender partnership program. Our support team is "
                            "reviewing your account. It "
                            "will give you the necessary feedback within at least 2 business days."));
}

void BlenderPage::CheckPartnershipAppeal() {
  // Reading and clearing the flag in one step gives an application a single answer, and lets the
  // player apply again after a refusal.
  if (!std::exchange(tryJoinPartner, false)) return;
  const BlenderShowAds& channel = Channel();
  // An average of 400 viewers with 5000 followers and 100 subs is accepted; with 99 subs it is
  // refused, however high the other two are.
  if (channel.averageViewer >= kPartnerViewers && channel.totalFollowers >= kPartnerFollowers &&
      channel.totalSubs >= kPartnerSubs) {
    // The stored word keeps the apply button off from now on, while isPartner drives the badge and
    // the partner text. The level is checked after isPartner is set, so that the check can take
    // the new status into account.
    kPartner.Set("approved");
    Channel().isPartner = true;
    Channel().CheckBlenderLevel();
    computer::MailManager::Instance->GenerateMail(
        "Blender Inc",
        Tr("Thank you for applying to the Blender Partner Program. As a result of our review, we found "
           "that your account meets the necessary requirements and we are very happy to include you "
           "in the partner program."));
  } else {
    computer::MailManager::Instance->GenerateMail(
        "Blender Inc",
        Tr("Thank you for applying to the Blender Partner Program. Our team has reviewed your account "
           "and found that you did not meet the requirements we created for partnership. Please "
           "apply again after meeting the necessary conditions."));
  }
}

void BlenderPage::WriteTranslatedCounts(int viewers, int paymentDate) {
  const std::string_view language = engine::Translations::Instance->Language();
  // The language is compared too, because unchanged numbers still need new texts after a switch.
  // With 5200 viewers and 3 days already written in the same language, the call ends here.
  if (viewers == shownViewers && paymentDate == shownPaymentDate && language == shownLanguage) return;
  shownViewers = viewers, shownPaymentDate = paymentDate, shownLanguage = language;
  const std::string people = PeopleWatching(viewers);
  dashboard->peopleCount.SetText(people);
  dashboard->streamsPeople.SetText(people);
  // One day has a sentence of its own; other numbers go into the counted one, so 3 gives "Payment
  // will be made in 3 days".
  dashboard->paymentDate.SetText(paymentDate == 1 ? std::string(Tr("Payments will be sent tomorrow morning"))
                                                  : Tr("Payment will be made in {0} days", paymentDate));
}

void BlenderPage::Update(float) {
  const Dashboard& shown = *dashboard;
  BlenderShowAds& channel = Channel();
  // The slider is the source of the ad length. It is locked at the end of this method while ads
  // run, so the player cannot drag it midway.
  channel.adsLength = adSlider.Value();
  WriteTranslatedCounts(Streams::Instance->totalViewers, channel.paymentDate);
  shown.streamKey.SetText(std::to_string(kStreamKey.Get()));
  shown.console.SetActive(isLogin);
  shown.becomePartner.SetActive(isLogin);
  shown.login.SetActive(!isLogin);
  shown.signUp.SetActive(!isLogin);
  shown.verifiedBadge.SetActive(isLogin && channel.isPartner);
  if (isLogin) nickname.SetText(kNickname.Get());

  shown.apply.SetInteractable(!tryJoinPartner && kPartner.Get() != "approved");
  // Reads the button set just above, so the order matters. A waiting application turns the button
  // off and shows this notice; a refusal turns the button on and removes it; for a partner,
  // isPartner hides it.
  shown.applicationProcess.SetActive(!shown.apply.IsInteractable() && !channel.isPartner);
  shown.partner.SetActive(channel.isPartner);
  shown.partnerViewers.SetText(std::to_string(channel.averageViewer));
  shown.partnerFollowers.SetText(std::to_string(channel.totalFollowers));
  shown.partnerSubs.SetText(std::to_string(channel.totalSubs));

  shown.totalFollowers.SetText(std::to_string(channel.totalFollowers));
  shown.totalSubs.SetText(std::to_string(channel.totalSubs));
  shown.adsRevenues.SetText(TrailingDollars(channel.adsRevenues));
  shown.blenderShare.SetText("%" + std::to_string(channel.blenderShare));
  shown.expectedEarnings.SetText(TrailingDollars(channel.expectedEarnings));
  shown.subsGoal.SetText(std::to_string(channel.subsGoals) + "+");
  shown.averageViewer.SetText(std::to_string(channel.averageViewer));

  shown.sliderValue.SetText(engine::Plain(adSlider.Value()) + "sn");
  shown.expectedAdsRevenue.SetText(TrailingDollars(channel.expectedAdsRev));
  shown.countDownRow.SetActive(channel.adsShowing);
  // The fraction is cut off, not rounded: 12.9 shows as 12, and anything under one second as 0.
  shown.countDown.SetText(std::to_string(static_cast<int>(channel.timer)));
  shown.showAds.SetInteractable(!channel.adsShowing);
  adSlider.SetInteractable(!channel.adsShowing);
}

}  // namespace streaming
