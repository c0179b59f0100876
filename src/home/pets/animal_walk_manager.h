#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"

namespace home {

/// Where a dog walks to in one home, and where it sleeps, in the home's own measures. A dog always heads
/// for another point than the last, so a home must have two at least. In data:
/// `<dog-walks points="1 0 -2, 4 0 -3" bed="2 0 -5"/>`.
class DogWalks : public engine::Component {
 public:
  DogWalks(engine::Object& object, const engine::DataNode& node);

  std::vector<engine::Vec3> points;
  engine::Vec3 bed;
};

/// The walking places of the five homes.
class AnimalWalkManager : public engine::Component, public engine::Shared<AnimalWalkManager> {
 public:
  static constexpr int kHomes = 5;

  /// The town's homes are its objects "home1" to "home5", each with one `DogWalks`.
  AnimalWalkManager(engine::Object& object, engine::Object& town);

  /// Of the home of that number; a number outside 1 to 5 is the first home.
  const std::vector<engine::Vec3>& WalkPositions(int houseNumber) const;
  /// None for a number outside 1 to 5.
  std::optional<engine::Vec3> SleepPosition(int houseNumber) const;

 private:
  std::array<std::vector<engine::Vec3>, kHomes> homeWalkPositions;
  std::array<engine::Vec3, kHomes> homeSleepPosition{};
};

}  // namespace home
