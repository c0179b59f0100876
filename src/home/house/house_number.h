#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/shared.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "home/climate/world_climate.h"

namespace home {

/// Which of the five homes is the player's current one, and whether the player is inside a home now. Other
/// features keep a table of five for the homes, and look it up by `houseNumber`.
class HouseNumber : public engine::Component, public engine::Shared<HouseNumber> {
 public:
  static constexpr int kHomes = 5;

  /// The town's homes are its objects "home1" to "home5".
  HouseNumber(engine::Object& object, engine::Object& town);

  /// The heat of the home that stands round the point, or none outdoors.
  HouseHotDegree* HomeAround(engine::Vec3 point);
  HouseHotDegree& HotDegreeOf(int number) { return houseHotDegrees.at(number - 1); }

  /// Puts a car at the current home's parking spot, facing its way.
  void CarAutoParking(engine::Object& carTransform) const;
  /// Where the current home parks a car, if it has a place for one.
  const engine::Object* ParkingSpot() const;

  void Save() const;
  /// Leaves the player indoors, as a new game is, unless the night was saved outdoors.
  void Load();

  int houseNumber = 1;
  bool isHome = false;
  std::array<HouseHotDegree, kHomes> houseHotDegrees{HouseHotDegree(1), HouseHotDegree(2), HouseHotDegree(3),
                                                     HouseHotDegree(4), HouseHotDegree(5)};

 private:
  void Update(float dt) override;

  std::array<engine::Object*, kHomes> homes{};

 public:
  engine::AudioSource& windSource = object.AddChild("Wind").Add<engine::AudioSource>();
};

/// A trigger on one side of a home's doorway: inside it the player is at home, outside not.
class HomeSet : public engine::Component, public engine::ContactListener {
 public:
  HomeSet(engine::Object& object, bool isEnter, HouseHotDegree& houseHotDegree)
      : Component(object), isEnter(isEnter), houseHotDegree(houseHotDegree) {}

 private:
  void OnTriggerEnter(engine::Object& other) override;

  const bool isEnter;
  HouseHotDegree& houseHotDegree;
};

}  // namespace home
