#pragma once

#include "engine/scene/object.h"

namespace scenes {

/// The clock and the sun, the needs, the thoughts, the quests, the night and the save. Follows the player.
void AddDay(engine::Object& root);

void BindNight();
void BindSaving();

}  // namespace scenes
