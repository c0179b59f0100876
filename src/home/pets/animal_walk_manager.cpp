/*
 * Gives each home's dog its walking points and its bed in world space. DogWalks reads them from
 * data in local coordinates, and AnimalWalkManager converts them once when it is built, so every
 * home needs its DogWalks by then and should not move later.
 */
#include "home/pets/animal_walk_manager.h"

#include <string>

namespace home {
namespace {

bool IsHome(int houseNumber) { return houseNumber >= 1 && houseNumber <= AnimalWalkManager::kHomes; }

}  // namespace

DogWalks::DogWalks(engine::Object& object, const engine::DataNode& node)
    : Component(object), bed(node.Get<engine::Vec3>("bed")) {
  const auto numbers = node.Get<std::vector<float>>("points");
  // Six numbers give two points; seven would leave one without its y and z.
  if (numbers.size() % 3 != 0) node.Fail("points", "must be x y z for each point");
  for (std::size_t i = 0; i < numbers.size(); i += 3)
    points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
  // A new point must differ from the last one, so with one alone the dog would look for ever.
  if (points.size() < 2) node.Fail("points", "must give two points at least");
}

AnimalWalkManager::AnimalWalkManager(engine::Object& object, engine::Object& town) : Component(object) {
  for (int number = 1; number <= kHomes; ++number) {
    engine::Object& home = town.Find("home" + std::to_string(number));
    DogWalks* walks = nullptr;
    // The first one found is kept, and further ones in the same home are ignored.
    home.ForEachBelow<DogWalks>([&](DogWalks& found) { walks = walks ? walks : &found; });
    if (!walks) throw engine::DataError(home.Path() + " has no <dog-walks>");
    for (const engine::Vec3& point : walks->points)
      homeWalkPositions[number - 1].push_back(walks->object.ToWorld(point));
    homeSleepPosition[number - 1] = walks->object.ToWorld(walks->bed);
  }
}

const std::vector<engine::Vec3>& AnimalWalkManager::WalkPositions(int houseNumber) const {
  // A number that is no home gets the first home's points, since a reference must refer to
  // something. SleepPosition returns nothing in that case.
  return homeWalkPositions[IsHome(houseNumber) ? houseNumber - 1 : 0];
}

std::optional<engine::Vec3> AnimalWalkManager::SleepPosition(int houseNumber) const {
  if (!IsHome(houseNumber)) return std::nullopt;
  return homeSleepPosition[houseNumber - 1];
}

}  // namespace home
