#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace engine {
class Progress;
}

// How a durability is put to the player.
namespace player {

std::string_view FreshnessWords(float durability);
std::string_view DirtWords(float durability);

engine::Color ConditionColor(float durability);
/// Fills a `<condition-bar>` by what is left, and colours it.
void ShowCondition(engine::Progress& bar, float durability);

}  // namespace player
