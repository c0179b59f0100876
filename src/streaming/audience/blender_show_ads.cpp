/*
 * Runs the channel's income. Update raises the level by the subscribers, refreshes the expected
 * payout, and then either counts down a running ad break or, during a stream, prices the next one
 * by the live viewers. ShowAds starts a break, whose revenue Update books when it ends, and
 * Payment pays out on every third call if enough has gathered. The level is not saved, as Update
 * works it out again from the loaded subscribers.
 */
#include "streaming/audience/blender_show_ads.h"

#include <algorithm>
#include <array>

#include "computer/browser/mail_manager.h"
#include "engine/core/random.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "foundation/skills.h"
#include "home/bills/bill_manager.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/channel/blender_page.h"
#include "streaming/studio/ops.h"

namespace streaming {
namespace {

constexpr engine::Key<int> kTotalFollowers{"totalfollowers"};
constexpr engine::Key<int> kTotalSubs{"totalsubs"};
constexpr engine::Key<int> kAverageViewer{"avereageviewer"};  // so spelled in saved games
constexpr engine::Key<float> kAdsRevenue{"adsrevenue"};
constexpr engine::Key<int> kPaymentDate{"paymentdate"};
constexpr engine::Key<std::string> kPartner{"blenderpartner"};
constexpr foundation::SkillKey kAdblockSkill{"adblockskill"};

// Each row holds the subscribers that lift the channel out of that level, and Blender's share in
// percent. kTopLevel is the last index, so a new row must raise it. The lowest share, 20, leaves 5
// after the partner discount.
constexpr std::array<LevelTerms, 17> kLevels = {{
    {5, 70},
    {10, 65},
    {20, 60},
    {40, 55},
    {75, 50},
    {100, 50},
    {150, 47},
    {200, 45},
    {350, 43},
    {400, 40},
    {600, 40},
    {800, 37},
    {1000, 35},
    {2000, 30},
    {3000, 25},
    {5000, 23},
    {10000, 20},
}};
constexpr int kTopLevel = 16;
constexpr int kPartnerDiscount = 15;
constexpr float kBreakSeconds = 80;
constexpr int kNightsToPayday = 3;
// More than any channel gathers, with room to grow: a spoilt save may hold any count.
constexpr int kMostFollowers = 1'000'000'000;
constexpr float kLeastPayment = 10;
constexpr float kPerSubscriber = 5;

float DrawAdsValue() { return engine::RandomFloat(2, 4); }

}  // namespace

LevelTerms TermsFor(int blenderLevel, bool isPartner) {
  LevelTerms terms = kLevels[std::clamp(blenderLevel, 0, kTopLevel)];
  if (isPartner) terms.blenderShare -= kPartnerDiscount;
  return terms;
}

// Climbs as many levels as the subscribers allow in one call, and never goes down: from level 0,
// 45 subscribers pass the goals 5, 10, 20 and 40 and stop at level 4, whose goal is 75.
// Partnership alters only the share, so `false` serves here.
int LevelFor(int level, int totalSubs) {
  while (level < kTopLevel && totalSubs >= TermsFor(level, false).subsGoals) ++level;
  return level;
}

BlenderShowAds::BlenderShowAds(engine::Object& object) : Component(object) { CheckBlenderLevel(); }

void BlenderShowAds::CheckBlenderLevel() {
  const LevelTerms terms = TermsFor(blenderLevel, isPartner);
  subsGoals = terms.subsGoals;
  blenderShare = terms.blenderShare;
}

void BlenderShowAds::CheckBlenderLevelUp() {
  blenderLevel = LevelFor(blenderLevel, totalSubs);
  CheckBlenderLevel();
}

void BlenderShowAds::Update(float dt) {
  // Comes first, because the earnings below use the share that it sets.
  CheckBlenderLevelUp();
  // Ten subscribers and 20 of ad revenue make 70. At level 2 Blender keeps 60 percent, so 28 is
  // left to a channel without partnership.
  expectedEarnings = (adsRevenues + kPerSubscriber * static_cast<float>(totalSubs)) *
                     (1 - static_cast<float>(blenderShare) / 100);
  if (adsShowing) {
    timer -= dt;
    if (timer <= 0) {
      timer = kBreakSeconds;
      adsShowing = false;
      // The return below skips the pricing while a break runs, so expectedAdsRev still has its
      // value from before the break, whatever the viewers did since. Between half and all of it is
      // booked.
      adsRevenues += expectedAdsRev * engine::RandomFloat(0.5f, 1);
      adsValue = DrawAdsValue();
    }
    return;
  }
  // The first factor is drawn only when a stream needs it, so that a game without streams draws nothing.
  if (!Ops::Instance->streamisStart) return;
  if (adsValue == 0) adsValue = DrawAdsValue();
  const float perViewer = foundation::HasLearned(kAdblockSkill) ? 0.01f : 0.007f;
  // With a drawn value of 3, 1000 viewers and an adsLength of 20, this is 3 * 1000 * 1 * 0.007 =
  // 21, or 30 with the skill.
  expectedAdsRev = adsValue * static_cast<float>(StreamManager::Instance->liveViewerCount) *
                   (adsLength * 0.05f) * perViewer;
}

void BlenderShowAds::ShowAds() {
  if (!Ops::Instance->streamisStart)
    return foundation::Warn(engine::Tr("Advertising is not available when the stream is closed"));
  // The timer stands below its full 80 while a break counts down, so asking again then does
  // nothing.
  if (timer < kBreakSeconds) return;
  adsShowing = true;
  chatAdsReaction = true;
  CallAfter(static_cast<float>(engine::RandomInt(15, 25)), &BlenderShowAds::closechatreaction);
}

void BlenderShowAds::Payment() {
  // Stands before the countdown's return, so the appeal is checked on every call and not just on
  // paydays.
  BlenderPage::Instance->CheckPartnershipAppeal();
  // From 3, two calls return and leave 1; the third goes on and starts again at 3.
  if (paymentDate-- >= 2) return;
  paymentDate = kNightsToPayday;
  // The countdown has already restarted here, so a sum under 10 waits for the next payday.
  if (expectedEarnings < kLeastPayment) return;
  foundation::kBankMoney.Add(expectedEarnings);
  home::Tax::Instance->AddTaxValue(expectedEarnings);
  computer::MailManager::Instance->GenerateMail(
      "Blender Payment",
      engine::Tr(
          "Blender has issued a payment order to your bank account. Please check your bank account. Amount "
          "paid: {0}$",
          engine::Plain(expectedEarnings)));
}

void BlenderShowAds::SaveGame() const {
  kTotalFollowers.Set(totalFollowers);
  kTotalSubs.Set(totalSubs);
  kAverageViewer.Set(averageViewer);
  kAdsRevenue.Set(adsRevenues);
  kPaymentDate.Set(paymentDate);
}

void BlenderShowAds::LoadGame() {
  totalFollowers = std::clamp(kTotalFollowers.Get(), 0, kMostFollowers);
  totalSubs = std::clamp(kTotalSubs.Get(), 0, kMostFollowers);
  averageViewer = kAverageViewer.Get();
  adsRevenues = kAdsRevenue.Get();
  // A countdown from a spoilt save is kept to those that the night can count down.
  if (kPaymentDate.Exists()) paymentDate = std::clamp(kPaymentDate.Get(), 0, kNightsToPayday);
  isPartner = kPartner.Get() == "approved";
  // Needs isPartner from the line above, as the share depends on it.
  CheckBlenderLevel();
}

}  // namespace streaming
