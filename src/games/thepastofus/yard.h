#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {
class DataNode;
}  // namespace engine

namespace games {

class ZombieManager;

/// A barricade of the zombie shooter's yard: a zombie that runs into it breaks it down two seconds later.
/// In data: `<pastofus-barricade/>`.
class Barricade : public engine::Component, public engine::ContactListener {
 public:
  static constexpr float kBreakSeconds = 2;

  using Component::Component;

 private:
  void OnContactBegin(engine::Object& other) override;
  void OnTriggerEnter(engine::Object& other) override { OnContactBegin(other); }

  bool breaking = false;
};

/// A trap in the yard: the first zombie that steps into it takes its hit, and the trap is spent.
/// In data: `<pastofus-trap/>`.
class TrapScirpt : public engine::Component, public engine::ContactListener {
 public:
  using Component::Component;

 private:
  void OnTriggerEnter(engine::Object& other) override;
  void OnContactBegin(engine::Object& other) override { OnTriggerEnter(other); }
};

/// Takes its object away a while after it appears: a splash on the ground. In data: `<destroy-after/>`.
class DestoryGameObject : public engine::Component {
 public:
  static constexpr float kSeconds = 3;

  using Component::Component;

 private:
  void OnShow() override;

  engine::Pending removal;
};

/// Keeps its camera over the running game, at an offset.
class CameraFollow : public engine::Component {
 public:
  CameraFollow(engine::Object& object, const ZombieManager& manager, engine::Vec3 myPos)
      : Component(object), manager(manager), myPos(myPos) {}

  const ZombieManager& manager;
  engine::Vec3 myPos;

 private:
  void LateUpdate(float dt) override;
};

}  // namespace games
