/*
 * Sells advertising campaigns and runs them until their days are used up. Bilboardco turns its
 * sliders into fees, takes the card money and passes a billboard order to BilboardManager, which
 * gives it to the first boards in its list; each Bilboard then shows the campaign and counts its
 * own days down at night. The manager numbers the boards in its constructor, before Start loads
 * them, because the number selects each board's stored counter. An internet campaign has no board:
 * it is a single stored day count, lowered by the same nightly call.
 */
#include "streaming/billboards/bilboard.h"

#include <cmath>

#include "computer/desktop/computer_click.h"
#include "engine/core/random.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/screens.h"
#include "engine/ui/surface.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"

namespace streaming {
namespace {

using engine::Text;
using foundation::kCardMoney;

constexpr engine::Key<int> kCounter{"bilboardCounter"};
// One name and one message serve all the boards, unlike the day counter, which is stored for each
// board by number.
constexpr engine::Key<std::string> kChannelName{"bilboardChannelname"};
constexpr engine::Key<std::string> kAdsMessage{"bilboardAdsMessage"};
constexpr engine::Key<int> kInternetDays{"internetadsday"};
constexpr engine::Key<std::string> kNickname{"blendernickname"};
constexpr engine::Vec2 kBoardUnits{640, 320};
constexpr engine::Vec2 kBoardMetres{6, 3};
constexpr int kPricePerBoardDay = 135;

}  // namespace

// Three boards for four days cost 3 * 135 * 4 = 1620.
int BilboardFee(int boards, int days) { return boards * kPricePerBoardDay * days; }

// A single day costs twice the daily budget, longer campaigns one and a half times for each day,
// rounded down: a budget of 10.5 gives 21 for one day and 47 (from 47.25) for three.
int InternetFee(float dailyBudget, int days) {
  const float perDay = days > 1 ? static_cast<float>(days) * 1.5f : static_cast<float>(days) * 2;
  return static_cast<int>(std::floor(dailyBudget * perDay));
}

Bilboard::Bilboard(engine::Object& object, const engine::DataNode&) : Component(object) {
  for (const auto& advert : Find("adverts").Children()) myAds.push_back(advert.get());
}

void Bilboard::ShowAdvert(engine::Object* advert) {
  for (engine::Object* each : myAds) each->SetActive(each == advert);
}

// Built on first use and then kept: later campaigns rewrite its texts, and CheckBilboard only
// hides it.
engine::Object& Bilboard::Campaign() {
  if (!campaign) {
    // The campaign's canvas lies just before the board's face.
    campaign = &Find("board").AddChild("campaign");
    campaign->SetLocalPosition({0, 0, 0.02f});
    campaign->Add<engine::Surface>(kBoardUnits, kBoardMetres);
    engine::Screens::Instance->Get("streaming/billboard").Copy(*campaign);
  }
  return *campaign;
}

void Bilboard::LoadBilboard() {
  // Loading costs no day. A running campaign goes through SetBilboard with its stored count, and
  // otherwise CheckBilboard finds bilboardUsedDay still 0 on a new board and just picks an advert.
  const int days = kCounter.Numbered(value).Get();
  if (days > 0) {
    SetBilboard(kChannelName.Get(), kAdsMessage.Get(), days);
  } else {
    CheckBilboard();
  }
}

// Shows the campaign and stores it in one go, so LoadBilboard can restore it. The days replace
// what was left and are not added to it.
void Bilboard::SetBilboard(std::string_view channelName, std::string_view message, int days) {
  ShowAdvert(nullptr);
  engine::Object& shown = Campaign();
  shown.SetActive(true);
  shown.Find<Text>("channelNameTxt").SetText(channelName);
  shown.Find<Text>("adsMessageTxt").SetText(message);
  kChannelName.Set(channelName);
  kAdsMessage.Set(message);
  bilboardUsedDay = days;
  kCounter.Numbered(value).Set(bilboardUsedDay);
  bilboardActive = true;
}

// A campaign of 3 days goes to 2 and 1 on the first two nights; on the third it reaches 0 and one
// of the board's own adverts returns. A board without a campaign stays at 0 and draws a new advert
// each night.
void Bilboard::CheckBilboard() {
  if (bilboardUsedDay > 1) {
    kCounter.Numbered(value).Set(--bilboardUsedDay);
    return;
  }
  if (bilboardUsedDay == 1) --bilboardUsedDay;
  ShowAdvert(engine::RandomPick(myAds));
  if (campaign) campaign->SetActive(false);
  bilboardActive = false;
  kCounter.Numbered(value).Set(bilboardUsedDay);
}

BilboardManager::BilboardManager(engine::Object& object, engine::Object& town) : Component(object) {
  // The order of this walk fixes the numbers, and with them the stored counters. If the boards
  // were reordered in the town, saved days would turn up on other boards.
  town.ForEachBelow<Bilboard>([this](Bilboard& board) {
    board.value = static_cast<int>(bilboards.size());
    bilboards.push_back(&board);
  });
}

void BilboardManager::Start() {
  for (Bilboard* board : bilboards) board->LoadBilboard();
}

void BilboardManager::GenerateBilboardCampain(int count, std::string_view channelName,
                                              std::string_view message, int days) {
  // Filling starts at board 0 each time, so an order for 3 takes numbers 0 to 2. A count above the
  // number of boards fills them all and ignores the rest.
  for (int i = 0; i < count && i < static_cast<int>(bilboards.size()); ++i)
    bilboards[i]->SetBilboard(channelName, message, days);
}

void BilboardManager::CheckAllBilboards() {
  for (Bilboard* board : bilboards) board->CheckBilboard();
  // The check keeps the count from going below 0.
  if (kInternetDays.Get() > 0) kInternetDays.Add(-1);
}

Bilboardco::Bilboardco(engine::Object& object)
    : Component(object),
      numberOfBilboardSlider(Find<engine::Slider>("numberOfBilboardSlider")),
      adDurationSlider(Find<engine::Slider>("adDurationSlider")),
      dailyAdsBudgetSlider(Find<engine::Slider>("dailyAdsBudgetSlider")),
      adDurationInternetSlider(Find<engine::Slider>("adDurationInternetSlider")),
      bilboardMessageInputField(Find<engine::Field>("bilboardMessageInputField")) {
  // The upper end is the number of boards in town, so BilboardManager has to exist before this
  // page is built.
  numberOfBilboardSlider.SetRange(1, static_cast<float>(BilboardManager::Instance->bilboards.size()));
  Find<engine::Button>("bilboardBtn").clicked.Listen(*this, [this] { ShowForm(true); });
  Find<engine::Button>("internetBtn").clicked.Listen(*this, [this] { ShowForm(false); });
  Find<engine::Button>("startedCampainBtn").clicked.Listen(*this, &Bilboardco::StartTheCampain);
  Find<engine::Button>("startedCampainInternetBtn")
      .clicked.Listen(*this, &Bilboardco::StartTheCampainInternet);
  numberOfBilboardSlider.changed.Listen(*this, [this](float) { ChangeBilboardSPrites(); });
}

void Bilboardco::OnShow() {
  ChangeBilboardSPrites();
  Find<Text>("channelNameTxt").SetText(kNickname.Get());
  bool running = false;
  // One board with days left is enough to block a new billboard order, while the internet campaign
  // is judged by its own counter; the two can run side by side.
  for (const Bilboard* board : BilboardManager::Instance->bilboards) running |= board->bilboardUsedDay > 0;
  Find<engine::Button>("startedCampainBtn").SetInteractable(!running);
  Find<engine::Button>("startedCampainInternetBtn").SetInteractable(kInternetDays.Get() <= 0);
  ShowForm(true);
}

// The button of the open page is disabled, which leaves only the other page to switch to.
void Bilboardco::ShowForm(bool bilboards) {
  Find("bilboardPage").SetActive(bilboards);
  Find("internetPage").SetActive(!bilboards);
  Find<engine::Button>("bilboardBtn").SetInteractable(!bilboards);
  Find<engine::Button>("internetBtn").SetInteractable(bilboards);
}

// The page needs an object preview0, preview1 and so on for every board in town. A slider value of
// 3 shows numbers 0 to 2 and hides the others.
void Bilboardco::ChangeBilboardSPrites() {
  const int shown = static_cast<int>(numberOfBilboardSlider.Value());
  for (int i = 0; i < static_cast<int>(BilboardManager::Instance->bilboards.size()); ++i)
    Find("preview" + std::to_string(i)).SetActive(i < shown);
}

// The fees are worked out every frame and kept in fields, which the two start methods charge as
// they stand, so the player pays the amount last shown.
void Bilboardco::Update(float) {
  fee = BilboardFee(static_cast<int>(numberOfBilboardSlider.Value()),
                    static_cast<int>(adDurationSlider.Value()));
  feeInternet = InternetFee(dailyAdsBudgetSlider.Value(), static_cast<int>(adDurationInternetSlider.Value()));
  Find<Text>("moneyTxt").SetText(foundation::Dollars(kCardMoney.Get(), 1));
  Find<Text>("feeTxt").SetText("$" + std::to_string(fee));
  Find<Text>("feeInternetTxt").SetText("$" + std::to_string(feeInternet));
  Find<Text>("pieceTxt").SetText(engine::Plain(numberOfBilboardSlider.Value()));
  Find<Text>("dayTxt").SetText(engine::Plain(adDurationSlider.Value()));
  Find<Text>("dailyAdsBudgetTxt").SetText(foundation::Dollars(dailyAdsBudgetSlider.Value(), 1));
  Find<Text>("adDurationTxt").SetText(engine::Plain(adDurationInternetSlider.Value()));
}

void Bilboardco::StartTheCampain() {
  computer::ComputerClickSfx();
  // A balance equal to the fee is enough. The check comes before any board is touched, so a
  // refused order changes nothing.
  if (kCardMoney.Get() < static_cast<float>(fee)) return foundation::Warn(engine::Tr("Insufficient funds"));
  const std::string typed = bilboardMessageInputField.GetText();
  // The boards store the finished text, so a default message stays in the words chosen here for as
  // long as the campaign runs.
  const std::string message = typed.empty() ? std::string(engine::Tr("Come and watch me live!")) : typed;
  BilboardManager::Instance->GenerateBilboardCampain(static_cast<int>(numberOfBilboardSlider.Value()),
                                                     kNickname.Get(), message,
                                                     static_cast<int>(adDurationSlider.Value()));
  kCardMoney.Add(-static_cast<float>(fee));
  // Keeps a second click from paying again while the page is open; OnShow works the state out anew
  // from the boards.
  Find<engine::Button>("startedCampainBtn").SetInteractable(false);
}

void Bilboardco::StartTheCampainInternet() {
  computer::ComputerClickSfx();
  if (kCardMoney.Get() < static_cast<float>(feeInternet))
    return foundation::Warn(engine::Tr("Insufficient funds"));
  kCardMoney.Add(-static_cast<float>(feeInternet));
  Find<engine::Button>("startedCampainInternetBtn").SetInteractable(false);
  // Overwrites the counter, which OnShow found at 0 or below when it enabled the button.
  kInternetDays.Set(static_cast<int>(adDurationInternetSlider.Value()));
}

}  // namespace streaming
