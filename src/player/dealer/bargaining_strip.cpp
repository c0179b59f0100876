/*
 * Plays one round of bargaining as a strip that slides and slows down. `Slide` rolls the segments
 * anew and starts the routine, which moves the strip frame by frame until its speed is used up.
 * The segment then under the arrow decides the verdict, which is kept in `bargainingpassed` until
 * the panel hides and `ended` passes it on.
 */
#include "player/dealer/bargaining_strip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"

namespace player {
namespace {

using engine::Tr;
using engine::Vec3;
using foundation::AudioManager;

// A roll must exceed this to win: 0.7 wins, 0.6 loses.
constexpr float kLosingChance = 0.65f;
constexpr float kStartSpeed = 5000;
constexpr float kVerdictSeconds = 1.5f;
constexpr float kSegmentWidth = 120;
constexpr float kArrowSwing = 24;  // degrees
constexpr float kChosenScale = 1.1f;

}  // namespace

void Bargaining::SetBargaining() {
  bargainSituation = engine::RandomValue() > kLosingChance;
  bargainingPassed.SetActive(!bargainSituation);
  // Undoes the enlargement that `ShowVerdict` gave the chosen segment.
  object.SetLocalScale(Vec3(1));
}

BargainingStrip::BargainingStrip(engine::Object& object, float speeddownGrade)
    : Component(object), speeddownGrade(speeddownGrade) {
  // Filled only here, so pointers to segments stay valid during a slide. The panel needs at least
  // one child, since `ShowTravel` falls back on the last.
  for (const auto& segment : situationPanel.object.Children()) allBargaining.emplace_back(*segment);
}

void BargainingStrip::Slide() {
  for (Bargaining& segment : allBargaining) segment.SetBargaining();
  verdictTxt.SetText(Tr("Bargaining..."));
  object.SetActive(true);
  StartRoutine(SlideToAStop());
}

engine::Routine BargainingStrip::SlideToAStop() {
  // Every slide is equally long, so its start decides how near an edge it stops.
  float travel = engine::RandomFloat(3, 4) * kSegmentWidth;
  Bargaining* underArrow = &ShowTravel(travel);
  // `speeddownGrade` must be above 0 for this to end. At 2500, say, the slide would last 2 seconds
  // and cover about 5000 units.
  for (float speed = kStartSpeed; speed > 0;) {
    co_await NextFrame();
    const float dt = engine::Time::Instance->Delta();
    travel += speed * dt;
    speed -= speeddownGrade * dt;
    Bargaining* before = std::exchange(underArrow, &ShowTravel(travel));
    if (before != underArrow) AudioManager::Instance->PlaySound("bargainTick", 0.5f);
  }
  ShowVerdict(*underArrow);
  CallAfter(kVerdictSeconds, &BargainingStrip::closebargainingpanel);
}

Bargaining& BargainingStrip::ShowTravel(float travel) {
  situationPanel.SetOffset({-travel, 0});
  const float segments = travel / kSegmentWidth;
  // Each segment's edge flicks the arrow, which then swings back.
  const float flick = engine::Clamp01(1 - 4 * (segments - std::floor(segments)));
  arrow.SetLocalRotation(engine::Euler({0, 0, kArrowSwing * flick}));
  return allBargaining[std::min(static_cast<std::size_t>(segments), allBargaining.size() - 1)];
}

void BargainingStrip::ShowVerdict(Bargaining& segment) {
  bargainingpassed = segment.bargainSituation;
  segment.object.SetLocalScale(Vec3(kChosenScale));
  arrow.SetLocalRotation({});
  verdictTxt.SetText(bargainingpassed ? Tr("He raises his offer!") : Tr("He lowers his offer"));
  AudioManager::Instance->PlaySound(bargainingpassed ? "bargainWon" : "bargainLost", 0.6f);
}

void BargainingStrip::closebargainingpanel() {
  object.SetActive(false);
  ended.Raise(bargainingpassed);
}

}  // namespace player
