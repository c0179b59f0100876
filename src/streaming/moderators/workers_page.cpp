/*
 * Runs the agreement for hired moderators, from signing through nightly countdown to the bill. The
 * sliders hold what the player is choosing, while the two agreement fields hold what was last
 * signed or loaded. SignAggrement takes the payment and stores the terms, Sleeped counts the days
 * down and renews the term with a bill, and LoadGame restores both sets from the store.
 * ModeratorsAct stands apart and decides from its arguments alone.
 */
#include "streaming/moderators/workers_page.h"

#include <algorithm>

#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "home/bills/bill_manager.h"
#include "home/phone/phone.h"

namespace streaming {
namespace {

using foundation::kCardMoney;

constexpr engine::Key<int> kWorkingDays{"workingdaysformod"};
constexpr engine::Key<float> kWorkersCount{"workerscountslider"};
constexpr engine::Key<float> kBanLevel{"baninfo"};
constexpr int kTerm = 4;
constexpr float kPricePerModerator = 5;
constexpr int kBillDue = 3;
constexpr int kBanLevels = 5;

int Whole(const engine::Slider& slider) { return static_cast<int>(slider.Value()); }

}  // namespace

bool ModeratorsAct(int moderators, int banLevel, int viewers, float firstDraw, float secondDraw) {
  const int needed = viewers <= 99     ? 2
                     : viewers <= 499  ? 4
                     : viewers <= 1499 ? 6
                     : viewers <= 2999 ? 10
                     : viewers <= 4999 ? 15
                                       : 18;
  // Too few moderators can still act: with 300 viewers 4 are needed, and 3 go on to the second
  // test if the first draw is above 0.45.
  if (moderators < needed && firstDraw <= 0.45f) return false;
  constexpr float kBounds[kBanLevels] = {0.7f, 0.6f, 0.5f, 0.3f, 0.1f};
  // A higher level lowers the bound: level 0 acts on a draw above 0.7, level 4 above 0.1. The
  // clamp keeps a level outside 0 to 4 within the table.
  return secondDraw > kBounds[std::clamp(banLevel, 0, kBanLevels - 1)];
}

WorkersPage::WorkersPage(engine::Object& object)
    : Component(object),
      workersCountSlider(Find<engine::Slider>("workersCountSlider")),
      banSlider(Find<engine::Slider>("banSlider")),
      workersCountTxt(Find<engine::Text>("workersCountTxt")),
      billPriceTxt(Find<engine::Text>("billPriceTxt")),
      cardmoneyTxt(Find<engine::Text>("cardmoneyTxt")) {
  Find<engine::Button>("signBtn").clicked.Listen(*this, &WorkersPage::SignAggrement);
  banSlider.changed.Listen(*this, [this](float) { ChangedBanInfo(); });
}

void WorkersPage::OnShow() {
  // The level's text otherwise changes only when the slider moves, so it has to be set here for
  // the first view.
  ChangedBanInfo();
  Update(0);
}

void WorkersPage::Update(float) {
  cardmoneyTxt.SetText(foundation::Dollars(kCardMoney.Get(), 1));
  workersCountTxt.SetText(std::to_string(Whole(workersCountSlider)));
  billPriceTxt.SetText("$" + engine::Plain(workersCountSlider.Value() * kPricePerModerator));
  Find("modsWorksInfo").SetActive(workingDays > 0 && workersCountSlider.Value() > 0);
}

void WorkersPage::ChangedBanInfo() {
  // The slider's value is cut to a whole number, so 2.9 still shows the text of level 2.
  for (int level = 0; level < kBanLevels; ++level)
    Find("banInfo" + std::to_string(level)).SetActive(level == Whole(banSlider));
}

void WorkersPage::SignAggrement() {
  // A full term means that it was signed or renewed since the last night; after one night 3 days
  // are left and signing is possible again.
  if (workingDays >= kTerm)
    return foundation::Warn(engine::Tr("I have to wait 1 day to sign an agreement again"));
  // The last check, because it takes the money: 6 moderators cost 30. Nothing is stored before it
  // succeeds.
  if (!foundation::TryPay(kCardMoney, workersCountSlider.Value() * kPricePerModerator))
    return foundation::Warn(engine::Tr("Insufficient funds"));
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::cashRegister, 0.7f);
  kWorkersCount.Set(workersCountSlider.Value());
  kBanLevel.Set(banSlider.Value());
  workingDays = kTerm;
  kWorkingDays.Set(workingDays);
  workersAggrementCount = Whole(workersCountSlider);
  banInfoAggrementcount = Whole(banSlider);
}

void WorkersPage::Sleeped() {
  // A slider left at 0 ends the agreement that night, without a bill.
  if (workingDays <= 0 || workersCountSlider.Value() <= 0) {
    workingDays = 0;
    return;
  }
  // A term signed at 4 reaches 0 on the fourth night, then starts again at 4 and is billed for the
  // agreed number, not the slider's: 6 moderators make a bill of 30.
  if (--workingDays == 0) {
    workingDays = kTerm;
    home::BillManager::Instance->GenerateBill("Moderators", workersAggrementCount * kPricePerModerator,
                                              kBillDue);
    home::PhoneManager::Instance->GeneratePhoneMessage(
        "Bill Corp.", engine::Tr("You have a new bill that you have to pay."));
  }
  // Saved after the renewal, so the store receives 4 and not 0 on the night of the bill.
  kWorkingDays.Set(workingDays);
}

void WorkersPage::LoadGame() {
  workingDays = kWorkingDays.Get();
  workersCountSlider.SetValue(kWorkersCount.Get());
  banSlider.SetValue(kBanLevel.Get());
  // Read back from the sliders, so these lines must follow the two SetValue calls.
  workersAggrementCount = Whole(workersCountSlider);
  banInfoAggrementcount = Whole(banSlider);
}

}  // namespace streaming
