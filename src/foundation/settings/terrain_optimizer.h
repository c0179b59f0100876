#pragma once

// The player's choice of how much grass is drawn.
namespace foundation {

bool IsGrassRemoved();
void StoreGrassStatus(bool removed);
/// Has the picture follow the stored choice.
void CheckTerrainStatus();

}  // namespace foundation
