/*
 * Sets the heat that the player feels in every update: the outdoors and, at home, that home's own
 * offset with what its running devices give. Devices take part through HeatSource, which adds to
 * the home's sum on starting and subtracts the same amount on stopping.
 */
#include "home/climate/world_climate.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "foundation/needs/player_stats.h"
#include "home/house/house_number.h"

namespace home {
namespace {

constexpr engine::Key<float> kHouseHotDegree{"househotdegree"};
constexpr float kColdest = -20, kHottest = 35;

}  // namespace

void HouseHotDegree::SaveDegree() const {
  kHouseHotDegree.Of(engine::Plain(static_cast<float>(saveCount))).Set(houseDegree);
}

void HouseHotDegree::LoadDegree() {
  houseDegree = kHouseHotDegree.Of(engine::Plain(static_cast<float>(saveCount))).GetOr(houseDegree);
}

void HeatSource::Give(float degrees) {
  GiveTo(WorldClimateManager::Instance->currentHouseHotDegree, degrees);
}

void HeatSource::GiveTo(HouseHotDegree* to, float degrees) {
  // A second call before TakeBack is ignored. Otherwise `given` would be overwritten and the first
  // amount would stay in the home.
  if (home || !to) return;
  home = to;
  given = degrees;
  home->devicesDegree += given;
}

void HeatSource::TakeBack() {
  if (!home) return;
  home->devicesDegree -= given;
  home = nullptr;
  given = 0;
}

void WorldClimateManager::ChangeWorldClimate() { worldHot = static_cast<float>(engine::RandomInt(20, 30)); }

void WorldClimateManager::Update(float) {
  float heat = worldHot;
  if (HouseNumber::Instance->isHome && currentHouseHotDegree) heat += currentHouseHotDegree->Degree();
  // Only the felt sum is limited: 30 outdoors and 8 from the home are felt as 35, while both parts
  // keep their values.
  foundation::PlayerStats::Instance->heat = std::clamp(heat, kColdest, kHottest);
}

}  // namespace home
