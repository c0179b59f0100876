#pragma once

#include <array>
#include <string>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace home {

/// The heat that the devices in one home add to the outdoors. Each device keeps the degrees that it gave, so
/// that the night's save writes only what the home has of itself.
class HouseHotDegree {
 public:
  explicit HouseHotDegree(int saveCount) : saveCount(saveCount) {}

  /// What the player feels there on top of the outdoors.
  float Degree() const { return houseDegree + devicesDegree; }

  void SaveDegree() const;
  void LoadDegree();

  /// The home's own offset, kept by the night's save.
  float houseDegree = 0;

 private:
  friend class HeatSource;

  int saveCount;
  float devicesDegree = 0;  // given by devices that are running now, which bring it back when they run again
};

/// The degrees that one device gives the home that it runs in, and takes back from that same home. A device
/// that starts outside any home gives none.
class HeatSource {
 public:
  /// Gives them to the home that the player is in, unless it gives already.
  void Give(float degrees);
  /// Gives them to that home, or to none.
  void GiveTo(HouseHotDegree* home, float degrees);
  /// Takes back what it gave, from where it gave it.
  void TakeBack();
  bool IsGiving() const { return home != nullptr; }

 private:
  HouseHotDegree* home = nullptr;
  float given = 0;
};

/// The outdoor temperature, and the home whose heat the player feels. It also keeps the felt heat up to date.
class WorldClimateManager : public engine::Component, public engine::Shared<WorldClimateManager> {
 public:
  using Component::Component;

  /// The night draws the outdoors again.
  void ChangeWorldClimate();

  float worldHot = 24;  // until the first night
  /// The home that the player is in, or none.
  HouseHotDegree* currentHouseHotDegree = nullptr;

 private:
  void Update(float dt) override;
};

}  // namespace home
