#pragma once

#include "engine/scene/stage.h"
#include "engine/store/store.h"

namespace scenes {

inline constexpr const char* kGameTitle = "On Air";

/// Tells a new `Application` of the game's components and scenes, and has it load the first.
void StartGame();
/// Has a new `Application`, with a store in memory, show why the game's store cannot be used, until the
/// player quits. It speaks the system's language, as there is no stored one to read.
void StartRefusal(const engine::StoreUnavailable& refusal);

engine::Scene MenuScene();
engine::Scene MainScene();
/// Stands the player at the town's "Spawn", with the controls to walk by.
void AddPlayer(engine::Object& root);
/// The compass, the maps and the markers of the town's places.
void AddNavigation(engine::Object& root);
void AddSkillTree(engine::Object& root);
/// Once every panel is built.
void BindEscapeOrder();

/// Builds a screen of `data/screens/` under the parent.
engine::Object& AddScreen(engine::Object& parent, std::string_view path);

}  // namespace scenes
