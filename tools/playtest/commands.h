#pragma once

#include <span>

#include "tools/playtest/command.h"

namespace playtest {

/// Each file of commands offers its table.
std::span<const Command> TouchCommands();
std::span<const Command> PlayerCommands();
std::span<const Command> MenuCommands();
std::span<const Command> LookingCommands();
std::span<const Command> SceneCommands();

const Command& FindCommand(std::string_view name);

void Monkey(Game& game, Arguments& arguments);
/// Touches what a player would until the player can walk again. Fails when nothing gets there.
void WayOut(Game& game, Arguments& arguments);
void Measure(Game& game, Arguments& arguments);
/// Prints the memory, the objects of the scene and the store's size, without drawing.
void Memory(Game& game, Arguments& arguments);
/// From now until a restart, writes the store's digest to a file before each commit.
void Journal(Game& game, Arguments& arguments);
/// Prints every text and control that shows.
void PrintScreen(Game& game);

}  // namespace playtest
