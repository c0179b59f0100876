/*
 * Lets commands read and set the player's needs by name. One table pairs each name with a member
 * of PlayerStats, and both the lookup and the description go through it, so a need added there is
 * found and printed without other changes.
 */
#include "tools/playtest/needs.h"

#include <algorithm>

#include "engine/data/data_node.h"
#include "foundation/needs/player_stats.h"
#include "tools/playtest/command.h"

namespace playtest {
namespace {

using foundation::PlayerStats;
using Need = engine::Named<float PlayerStats::*>;

constexpr Need kNeeds[] = {{"health", &PlayerStats::health},
                           {"energy", &PlayerStats::energy},
                           {"hunger", &PlayerStats::hunger},
                           {"hygiene", &PlayerStats::hygiene},
                           {"toilet", &PlayerStats::toilet}};

}  // namespace

float& NeedNamed(std::string_view name) {
  const Need* need = std::ranges::find(kNeeds, name, &Need::name);
  if (need == std::end(kNeeds)) throw Failure("'{}' is not a need", name);
  if (!PlayerStats::Instance) throw Failure("there is no player");
  // A reference into the live stats: what the caller assigns changes the player at once.
  return (*PlayerStats::Instance).*need->value;
}

std::string DescribeNeeds() {
  std::string line;
  for (const Need& need : kNeeds) {
    line += fmt::format("{}{} {}", line.empty() ? "" : " ", need.name, NeedNamed(need.name));
  }
  return line;
}

}  // namespace playtest
