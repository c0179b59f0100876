/*
 * Keeps the grass choice as stored text and turns it into the display's detail reach, 0.3 with the
 * grass removed and 1 without. Storing a choice leaves the reach alone until CheckTerrainStatus
 * runs.
 */
#include "foundation/settings/terrain_optimizer.h"

#include "engine/render/display.h"
#include "engine/store/key.h"

namespace foundation {
namespace {

constexpr engine::Key<std::string> kGrassStatus{"grassStatus"};
constexpr std::string_view kRemoved = "removegrass";
constexpr float kThinnedDetailReach = 0.3f;

}  // namespace

bool IsGrassRemoved() { return kGrassStatus.Is(kRemoved); }

void StoreGrassStatus(bool removed) { kGrassStatus.Set(removed ? kRemoved : "noremovegrass"); }

void CheckTerrainStatus() {
  engine::Display::Instance->detailReach = IsGrassRemoved() ? kThinnedDetailReach : 1;
}

}  // namespace foundation
