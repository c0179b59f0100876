/*
 * Shows donations and subscriptions as rows of the alerts' window and keeps the money they bring.
 * GenerateDonate prices a donation, adds it to a stored total and lists its row; StreamLap reads
 * that same total each frame and moves it to the bank on payout. RemoteDonateManager feeds a
 * donation from the remote config into the same path. DonateLists holds bare pointers to the rows,
 * so whatever destroys a listed row must also take it off the list.
 */
#include "streaming/donations/donate_manager.h"

#include <algorithm>
#include <cmath>

#include "computer/desktop/panel_stats.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"
#include "engine/web/remote_config.h"
#include "foundation/ads/advertisements.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/day/time_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "foundation/skills.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/audience/stream_manager.h"

namespace streaming {
namespace {

using engine::RandomFloat;
using engine::RandomInt;
using engine::RandomValue;

constexpr engine::Key<float> kTotalDonates{"totaldonates"};
constexpr engine::Key<int> kStreamKey{"streamkey"};
constexpr engine::Key<std::string> kNickname{"blendernickname"};
constexpr foundation::SkillKey kSurpriseSkill{"streamsuprisedonateskill"};
constexpr std::size_t kMostRows = 30;
constexpr float kLeastPayout = 10;
constexpr float kAlertVolume = 0.1f;

void PlayAlert(std::string_view sound) { foundation::AudioManager::Instance->PlaySound(sound, kAlertVolume); }

/// A surprise multiplies the amount, and is never less than 15.
float Surprised(float price) {
  // An amount of 4 becomes 6 to 12, which is under 15, so a whole number from 15 to 29 replaces
  // it. An amount of 20 becomes 30 to 60 and stays.
  price *= RandomFloat(1.5f, 3);
  return price < 15 ? static_cast<float>(RandomInt(15, 30)) : price;
}

int Tip(int viewers) {
  const TipBand band = TipFor(viewers);
  const float w = RandomValue();
  // One draw picks the band and a second the amount. With 300 viewers the band is {9, 4, 2}: 0.95
  // gives a tip of 1 to 9, 0.8 gives 1 to 4, 0.6 gives 1 or 2, and 0.5 or less gives none.
  const int most = w > 0.9f ? band.above90 : w > 0.7f ? band.above70 : w > 0.5f ? band.above50 : 0;
  return most > 0 ? RandomInt(1, most + 1) : 0;
}

}  // namespace

TipBand TipFor(int viewers) {
  if (viewers < 50) return {4, 2, 1};
  if (viewers < 200) return {7, 2, 1};
  if (viewers < 500) return {9, 4, 2};
  if (viewers < 1500) return {9, 7, 2};
  if (viewers < 3000) return {9, 7, 4};
  return {11, 8, 5};
}

float RemoteAmount(float price) {
  // Infinity counts as nothing and is not cut to the largest, because the finite test comes first;
  // 5000 becomes 1000. A result of 0 does not stop the donation: GenerateDonate still lists it and
  // adds at least 1.
  return std::isfinite(price) && price > 0 ? std::min(price, kLargestRemoteDonation) : 0;
}

void DonateOrSub::OnCreate() {
  Find<engine::Button>("readBtn").clicked.Listen(*this, &DonateOrSub::ReadButton);
}

void DonateOrSub::SetKind(bool isSub) {
  Find<engine::Icon>("kindIcon").SetIcon(isSub ? "star" : "gift");
  Find("priceTxt").SetActive(!isSub);
  Find("donateTxt").SetActive(!isSub);
  Find("subTxt").SetActive(isSub);
  // The time is read as the row is filled, so it stays at the moment of the alert.
  Find<engine::Text>("timeTxt").SetText(foundation::TimeManager::Instance->timeStr);
}

void DonateOrSub::SetSub(std::string_view name) {
  Find<engine::Text>("nameTxT").SetText(name);
  SetKind(true);
}

void DonateOrSub::SetDonate(std::string_view name, std::string_view content, float price) {
  Find<engine::Text>("nameTxT").SetText(name);
  Find<engine::Text>("donateTxt").SetText(content);
  Find<engine::Text>("priceTxt").SetText(foundation::Dollars(price, 1));
  SetKind(false);
}

void DonateOrSub::ReadButton() {
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::whoosh, 1);
  // The manager destroys the row, since it also holds a pointer to it that has to go first.
  // Nothing here may use the row after this call.
  DonateManager::Instance->ClearButton(*this);
}

DonateManager::DonateManager(engine::Object& object, computer::PanelStats& window, engine::Object& popup)
    : Component(object),
      streamLapObj(window),
      donateInfoObj(popup),
      soundAlertToggle(window.object.Find<engine::Toggle>("soundAlertToggle")),
      noDonateObj(window.object.Find("noDonateObj")) {
  // The lambda selects the overload that clears the whole list.
  window.object.Find<engine::Button>("clearBtn").clicked.Listen(*this, [this] { ClearButton(); });
  window.object.Find<engine::Button>("testBtn").clicked.Listen(*this, &DonateManager::TestDonationOrSub);
  popup.Find<engine::Button>("CloseGameObj").clicked.Listen(*this, [this] {
    donateInfoObj.SetActive(false);
  });
}

void DonateManager::Update(float) { noDonateObj.SetActive(DonateLists.empty()); }

bool DonateManager::WindowIsOpen() const {
  // A minimized window counts as closed, so its alerts go to the popup.
  return streamLapObj.object.IsActive() && !streamLapObj.IsMinimized();
}

DonateOrSub& DonateManager::NewRow() {
  return streamLapObj.object.Find<engine::RowTemplate>("donateObj").Add<DonateOrSub>();
}

void DonateManager::Added(DonateOrSub& row) {
  DonateLists.push_back(&row);
  // This sound needs an open window, and the popup's sound in GenerateDonate a closed one, so one
  // alert does not play both. The toggle governs only this one.
  if (soundAlertToggle.IsOn() && WindowIsOpen()) PlayAlert("donationAlert");
  // The oldest row leaves as the 30th arrives, so at most 29 remain. The new row is at the back
  // and is not the one removed.
  if (DonateLists.size() >= kMostRows) {
    DonateLists.front()->object.Destroy();
    DonateLists.erase(DonateLists.begin());
  }
}

void DonateManager::GenerateDonate(bool isSub, std::string_view name, std::string_view content, float price) {
  DonateOrSub& row = NewRow();
  if (isSub) {
    row.SetSub(name);
    ++BlenderShowAds::Instance->totalSubs;
  } else {
    // One draw serves both surprises. While the day's surprise is unused, a draw above 0.7 spends
    // it and shows an advert. Once it is spent, only the learned skill can bring another, and only
    // above 0.9: a draw of 0.8 then changes nothing.
    const float v = RandomValue();
    if (dailySupriseDonate && v > 0.7f) {
      dailySupriseDonate = false;
      price = Surprised(price);
      foundation::Advertisements::Instance->ShowInterstialAd();
    } else if (!dailySupriseDonate && foundation::HasLearned(kSurpriseSkill) && v > 0.9f) {
      price = Surprised(price);
    }
    // Added after the surprise, so that the tip and the base of 1 are not multiplied: 10 with a
    // tip of 4 and no surprise makes 15. The row, the stored total and the popup all use this
    // final price.
    price += static_cast<float>(Tip(StreamManager::Instance->liveViewerCount)) + 1;
    row.SetDonate(name, content, price);
    kTotalDonates.Add(price);
  }
  Added(row);
  if (!WindowIsOpen()) {
    donateInfoObj.Find<engine::Text>("donateInfoTxt")
        .SetText(isSub ? std::string(name) : std::string(name) + "  $" + engine::Fixed(price, 1));
    donateInfoObj.SetActive(true);
    PlayAlert("donateComeSfx");
  }
}

// Removes the rows only; the stored total of donations is untouched.
void DonateManager::ClearButton() {
  for (DonateOrSub* row : DonateLists) row->object.Destroy();
  DonateLists.clear();
}

void DonateManager::ClearButton(DonateOrSub& row) {
  std::erase(DonateLists, &row);
  row.object.Destroy();
}

// Uses the same rows and sound as a real alert, but leaves the donation total, the subscriber
// count and the popup alone.
void DonateManager::TestDonationOrSub() {
  DonateOrSub& row = NewRow();
  if (RandomValue() > 0.5f)
    row.SetSub("John");
  else
    row.SetDonate("John", engine::Tr("Hello i am robo john. This a test donations"), RandomFloat(0, 100));
  Added(row);
}

StreamLap::StreamLap(engine::Object& object)
    : Component(object),
      inputField(Find<engine::Field>("inputField")),
      totalDonatesTxt(Find<engine::Text>("totalDonatesTxt")) {
  Find<engine::Button>("approveBtn").clicked.Listen(*this, &StreamLap::ApproveButton);
  Find<engine::Button>("totalDonatesBtn").clicked.Listen(*this, &StreamLap::GetPaid);
}

void StreamLap::ApproveButton() {
  const std::optional<int> typed = engine::ParseInt(inputField.GetText());
  // The order matters: `typed` is dereferenced only once it is known to hold a number, and no
  // number is accepted while no key is stored.
  if (!typed || !kStreamKey.Exists() || *typed != kStreamKey.Get())
    return foundation::Warn(engine::Tr("Key not found!"));
  Find("enterKeyPanel").SetActive(false);
  Find("alertsPanel").SetActive(true);
  Find<engine::Text>("nicknameTxt").SetText(kNickname.Get());
}

void StreamLap::Update(float) {
  // Checks the length alone; four characters that are not a number enable the button and are then
  // refused by ApproveButton.
  Find<engine::Button>("approveBtn").SetInteractable(inputField.GetText().size() == 4);
  // Donations reach this window only through the stored total, so it is copied each frame. GetPaid
  // pays out this copy.
  totalDonates = kTotalDonates.Get();
  totalDonatesTxt.SetText(foundation::Dollars(totalDonates, 1));
  Find<engine::Button>("totalDonatesBtn").SetInteractable(totalDonates >= kLeastPayout);
}

void StreamLap::GetPaid() {
  if (totalDonates < kLeastPayout) return;
  foundation::kBankMoney.Add(totalDonates);
  kTotalDonates.Set(0);
  // The copy is cleared together with the stored total, so a second call before the next Update
  // falls under the minimum and pays nothing.
  totalDonates = 0;
}

RemoteDonateManager::RemoteDonateManager(engine::Object& object) : Component(object) {
  engine::RemoteConfig::Instance->completed.Listen(*this, &RemoteDonateManager::Completed);
}

void RemoteDonateManager::Update(float) {
  // Only while someone plays; the service limits itself to a fetch a second.
  if (!engine::Input::Instance->Events().empty()) engine::RemoteConfig::Instance->Fetch();
}

void RemoteDonateManager::Completed(bool fetched) {
  if (!fetched) return;
  const engine::RemoteConfig& remote = *engine::RemoteConfig::Instance;
  if (remote.GetString("streamerName") != kNickname.Get()) return;
  // A reset arms the donation again and ends this pass, even if `sendDonate` is set too; the
  // donation then waits for a fetch without the reset.
  if (remote.GetBool("resetDonateSituation")) {
    donateisSended = false;
    return;
  }
  sendDonate = remote.GetBool("sendDonate");
  if (!sendDonate || donateisSended) return;
  DonateManager::Instance->GenerateDonate(false, remote.GetString("senderName"),
                                          remote.GetString("donateMessage"),
                                          RemoteAmount(remote.GetFloat("donationprice")));
  sendDonate = false;
  // Later fetches may bring the same values again; this flag keeps them from adding the donation
  // twice.
  donateisSended = true;
}

}  // namespace streaming
