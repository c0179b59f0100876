/*
 * Reads the tips once, when the component is made, and shows a random one every two seconds while
 * its routine runs.
 */
#include "foundation/day/sleeping.h"

#include "engine/core/random.h"
#include "engine/data/data_files.h"
#include "engine/ui/text.h"

namespace foundation {
namespace {

constexpr float kSecondsPerTip = 2;

}  // namespace

Sleeping::Sleeping(engine::Object& object) : Component(object) {
  const engine::DataNode tips = engine::LoadData("texts/sleep_tips.xml");
  for (const engine::DataNode& tip : tips.children) {
    tip.ExpectKind("tip");
    sleepingInfoTxt.push_back(tip.content);
  }
  // The random pick needs at least one tip, so an empty list fails here and not during a night.
  if (sleepingInfoTxt.empty()) tips.Fail("needs at least one <tip>");
}

engine::Routine Sleeping::ShowTips() {
  auto& sleepingtxt = Find<engine::Text>("sleepingtxt");
  while (true) {
    // Picks are independent, so the same tip may come twice running.
    sleepingtxt.SetTranslated(engine::RandomPick(sleepingInfoTxt));
    co_await Seconds(kSecondsPerTip);
  }
}

}  // namespace foundation
