#pragma once

#include "engine/scene/object.h"

namespace scenes {

/// The clock and the sun, the needs, the thoughts, the quests, the night and the save. Follows the player.
void AddDay(engine::Object& root);

/// Tovrin, and the camera and panels of a conversation.
void AddConversations(engine::Object& root);
/// Comes last, so that all else has started when it loads the saved game or sets up a new one.
void AddStartUp(engine::Object& root);

void BindNight();
void BindSaving();

}  // namespace scenes
