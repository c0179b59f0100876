/*
 * Holds the scene names that the pause menu and the loading screen hand to the stage.
 */
#pragma once

namespace foundation {

inline constexpr const char* kMenuScene = "CharacterCustomization";
inline constexpr const char* kMainScene = "Main";

}  // namespace foundation
