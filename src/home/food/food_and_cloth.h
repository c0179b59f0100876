#pragma once

namespace home {

/// The night spoils all food and soils all clothes: those lying about, those on the player and those in
/// fridges.
void GetAllFoodAndCloth();

}  // namespace home
