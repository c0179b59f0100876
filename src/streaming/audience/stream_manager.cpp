/*
 * Moves a live stream's audience on several clocks: each frame, after a randomly drawn wait, every
 * ten stream minutes and once a night. StreamFirstStart resets the viewers and starts a ramp that
 * adds them in steps, while Update eases the channel's followers towards targetFollowers and runs
 * a tick of donations, subscriptions and new followers whenever the wait is over. The follower and
 * subscriber totals belong to BlenderShowAds; the viewer count, the toxicity and the follower
 * target are kept here. Ops decides whether the stream is live, and nearly everything but the
 * nightly loss depends on that.
 */
#include "streaming/audience/stream_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/skills.h"
#include "streaming/audience/audience_tables.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/cards/decision_panel.h"
#include "streaming/chat/chat_manager.h"
#include "streaming/chat/comment_manager.h"
#include "streaming/donations/donate_manager.h"
#include "streaming/stats/average_viewer.h"
#include "streaming/stats/stream_stats.h"
#include "streaming/studio/ops.h"

namespace streaming {
namespace {

using engine::RandomFloat;
using engine::RandomInt;
using foundation::HasLearned;

constexpr engine::Key<float> kToxicCount{"streamtoxiccount"};
constexpr foundation::SkillKey kDonateSkill{"donateskill"};
constexpr foundation::SkillKey kFollowerSkill{"streamgetfollowerskill"};
constexpr foundation::SkillKey kAddictSkill{"streamaddictskill"};
constexpr foundation::SkillKey kSubSkill{"streamgetsubskill"};
constexpr int kLeastViewersToGive = 3;

constexpr float kAverageSampleAfter = 60;

BlenderShowAds& Channel() { return *BlenderShowAds::Instance; }
// Can be asked while no Ops exists, which counts as not live; Channel() has no such check and
// needs its instance.
bool IsLive() { return Ops::Instance && Ops::Instance->streamisStart; }

}  // namespace

StreamManager::StreamManager(engine::Object& object, engine::Object& panel)
    : Component(object),
      streamStatsPanel(panel),
      liveViewerTxt(panel.Find<engine::Text>("liveViewerTxt")),
      totalfollowers(panel.Find<engine::Text>("totalfollowers")),
      subCountTxt(panel.Find<engine::Text>("subCountTxt")),
      toxicSlider(panel.Find<engine::Progress>("toxicSlider")),
      toxicCountTxt(panel.Find<engine::Text>("toxicCountTxt")) {}

void StreamManager::Start() { targetFollowers = Channel().totalFollowers; }

void StreamManager::StreamFirstStart() {
  // The first wait of the scene is drawn only when it is needed, so that a game without streams draws
  // nothing.
  if (subTarget == 0) subTarget = static_cast<float>(RandomInt(20, 30));
  // CheckSleep lowers the total without touching the target, and Update moves followers only while
  // live, so the target is taken afresh for each stream.
  targetFollowers = Channel().totalFollowers;
  liveViewerCount = 0;
  // Two ramps running together would both add their viewers to the count.
  ramp.Cancel();
  ramp = StartRoutine(StreamStartingRoutine());
  CallAfter(kAverageSampleAfter, &StreamManager::SendAverageViewer);
}

void StreamManager::SendAverageViewer() {
  if (IsLive()) AverageViewer::Instance->AverageViewerSended(liveViewerCount);
}

// The audience is drawn once and spread over steps, the first after three seconds and the others
// two seconds apart: steps of 3, 4 and 2 arrive at 3, 5 and 7 seconds and leave 9 viewers more.
engine::Routine StreamManager::StreamStartingRoutine() {
  const Span expected = ExpectedAudience(Channel().totalFollowers);
  const int audience = DrawIn(expected);
  viewerLimit = ViewerLimit(foundation::SleepManager::Instance->day, Ops::Instance->streamValue);
  co_await Seconds(1);
  for (const int step : RampSteps(audience)) {
    co_await Seconds(2);
    // The stream can end during a wait, and the rest of the audience must then stay away.
    if (!IsLive()) co_return;
    liveViewerCount += step;
  }
}

void StreamManager::Update(float dt) {
  // Other methods subtract without a floor: a fall of 5 drawn in Stream10Minute turns 3 viewers
  // into -2 until the next frame corrects it here, before the number is shown.
  toxicCount = std::max(toxicCount, 0.0f);
  liveViewerCount = std::max(liveViewerCount, 0);
  const bool live = IsLive();
  streamStatsPanel.SetActive(live);
  if (engine::Object* chat = chatPanel.Get()) chat->SetActive(live);
  if (!live) {
    ramp.Cancel();
    return;
  }

  BlenderShowAds& channel = Channel();
  // While the game is paused, its frames go on with no time in them, and the audience stands still.
  const bool isPaused = dt <= 0;
  if (!isPaused) channel.totalFollowers = MoveFollowers(channel.totalFollowers, targetFollowers, dt);
  liveViewerTxt.SetText(CompactCount(liveViewerCount));
  totalfollowers.SetText(CompactCount(channel.totalFollowers));
  subCountTxt.SetText(CompactCount(channel.totalSubs));
  toxicSlider.SetValue(toxicCount);
  toxicCountTxt.SetText("%" + engine::Fixed(toxicCount, 1));

  // The texts above are still refreshed in a pause, but the wait for the next tick stands still.
  if (isPaused) return;
  // The tick runs on the first unpaused frame after the one that set checkSub. The next wait is
  // drawn only after it, so each gap has its own length.
  if (checkSub) {
    subTimer = 0;
    checkSub = false;
    CheckDonateSubFollower();
    SetSubTarget();
  } else {
    subTimer += dt;
    if (subTimer >= subTarget) checkSub = true;
  }
}

void StreamManager::SetSubTarget() {
  subTarget = static_cast<float>(HasLearned(kDonateSkill) ? RandomInt(8, 25) : RandomInt(10, 30));
}

// The donation and the band are both worked out before BosstFollower changes the viewer count, so
// the whole tick rests on the audience it began with. The chance is a threshold to exceed: with
// 0.7, a draw of 0.8 starts a burst and 0.6 does not. Donations and subscriptions draw separately,
// so a tick may bring both, one or neither.
void StreamManager::CheckDonateSubFollower() {
  _donateValue = static_cast<float>(DrawIn(DonationBase(liveViewerCount))) *
                 DonationQualityFactor(Ops::Instance->streamValue);
  const TickBand band = TickBandFor(liveViewerCount);
  BosstFollower(DrawIn(band.boost));
  if (engine::RandomValue() > band.chance) StartRoutine(DonateRoutine(_donateValue, DrawIn(band.burst)));
  if (engine::RandomValue() > band.chance) StartRoutine(SubRoutine(DrawIn(band.burst)));
}

void StreamManager::Arrive(bool isSub, float amount) const {
  // Asked again for each arrival, so a card answered in the middle of a burst can stop the
  // donations still to come. Subscriptions pass regardless.
  if (!isSub && !DecisionPanel::Instance->isDonateCome()) return;
  DonateManager::Instance->GenerateDonate(isSub, ChatManager::Instance->RandomNickname(),
                                          CommentManager::Instance->RandomLine("donatemessage"), amount);
}

// A length of 0 is a single arrival, a second from now.
engine::Routine StreamManager::ArrivalsRoutine(bool isSub, float amount, int length) {
  co_await Seconds(1);
  if (liveViewerCount < kLeastViewersToGive) co_return;
  if (length == 0) {
    Arrive(isSub, amount);
  } else {
    for (int i = 0; i < length; ++i) {
      co_await Seconds(static_cast<float>(RandomInt(3, 7)));
      Arrive(isSub, amount);
    }
  }
  // The skill's extra subscription follows the last one without a wait, once for the whole burst.
  if (isSub && HasLearned(kSubSkill)) Arrive(true, 0);
}

engine::Routine StreamManager::DonateRoutine(float amount, int length) {
  return ArrivalsRoutine(false, amount, length);
}
engine::Routine StreamManager::SubRoutine(int length) { return ArrivalsRoutine(true, 0, length); }

void StreamManager::BosstFollower(int value) {
  // Replaces the old target instead of adding to it: with 100 followers, a target of 110 and a
  // value of 5, the new target is 105.
  targetFollowers = value + Channel().totalFollowers;
  if (HasLearned(kFollowerSkill)) targetFollowers += RandomInt(5, 15);
  // Between 30% and 100% of the value also come to watch, cut to a whole number: 5 at a draw of
  // 0.5 gives 2.
  liveViewerCount += static_cast<int>(std::trunc(static_cast<float>(value) * RandomFloat(0.3f, 1)));
  if (liveViewerCount <= 0 && Channel().totalFollowers > 0) liveViewerCount += 1;
}

void StreamManager::Stream10Minute() {
  const int followers = Channel().totalFollowers;
  const TenMinuteBand band = TenMinuteBandFor(followers);
  const float hours = StreamStats::Instance->streamHour;
  if (band.moves) {
    // Growth needs room under both the limit and the follower count; losses here wait for the
    // first hour. At the limit viewers always fall, but with a limit of 50 and 20 viewers for 20
    // followers neither branch applies and the count stays.
    if (liveViewerCount < viewerLimit && liveViewerCount < followers) {
      if (engine::RandomValue() > 0.5f) {
        liveViewerCount += DrawIn(band.grow);
      } else if (hours >= 1) {
        liveViewerCount -= DrawIn(band.fall);
      }
    } else if (liveViewerCount >= viewerLimit) {
      liveViewerCount -= DrawIn(band.fall);
    }
  }
  if (hours >= 1) startStreamtoday = true;
}

void StreamManager::CheckSleep() {
  // The flag pays for one night only and is cleared here, so the next day needs its own hour of
  // streaming.
  if (startStreamtoday) {
    startStreamtoday = false;
    return;
  }
  BlenderShowAds& channel = Channel();
  const bool addicted = HasLearned(kAddictSkill);
  const Decay followers = FollowerDecay(channel.totalFollowers);
  const Decay subscribers = SubscriberDecay(channel.totalSubs);
  channel.totalFollowers -= DrawIn(addicted ? followers.loseWithSkill : followers.lose);
  channel.totalSubs -= DrawIn(addicted ? subscribers.loseWithSkill : subscribers.lose);
  channel.totalFollowers = std::max(channel.totalFollowers, 0);
  channel.totalSubs = std::max(channel.totalSubs, 0);
}

void StreamManager::SaveToxicCount() const { kToxicCount.Set(toxicCount); }

void StreamManager::LoadToxicCount() {
  toxicCount = kToxicCount.Get();
  // Update writes these two only while live, so a loaded value has to be shown here.
  toxicSlider.SetValue(toxicCount);
  toxicCountTxt.SetText("%" + engine::Fixed(toxicCount, 1));
}

}  // namespace streaming
