#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "home/climate/world_climate.h"
#include "player/items/item_behaviour.h"
#include "player/items/parts.h"

namespace home {

/// Turns a fan's blades while it stands placed. A vent also takes its degrees from the home that it stands
/// in.
class FanRotator : public engine::Component, public player::ItemBehaviour {
 public:
  explicit FanRotator(engine::Object& object);

  /// Placed: it runs, and a vent cools.
  void BuildCompleted();
  /// Picked up: it stops, and a vent gives its degrees back.
  void CloseVent();

  bool openFan = false;
  float ventDegree = 0;
  engine::Vec3 speed;  // degrees a second about each axis

 private:
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override { heat.TakeBack(); }
  void OnPlaced() override { BuildCompleted(); }
  void OnHeld() override { CloseVent(); }
  void freshStartCheck();

  const player::Parts& part;
  engine::Object& rotateObj = Find("rotor");
  engine::AudioSource& mySource = object.Add<engine::AudioSource>();
  HeatSource heat;
};

}  // namespace home
