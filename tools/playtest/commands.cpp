/*
 * Finds a command by its exact name, trying the tables in the order listed; an unknown name throws
 * a Failure.
 */
#include "tools/playtest/commands.h"

namespace playtest {

const Command& FindCommand(std::string_view name) {
  for (const auto table :
       {TouchCommands(), MenuCommands(), PlayerCommands(), LookingCommands(), SceneCommands()}) {
    for (const Command& command : table) {
      if (command.name == name) return command;
    }
  }
  throw Failure("there is no command '{}'", name);
}

}  // namespace playtest
