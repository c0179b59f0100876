#pragma once

#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "tests/engine/stage_test_base.h"

namespace engine {

/// A box whose underside has its middle at that point.
inline ColliderPiece Block(Vec3 size, Vec3 base = {}, std::string tag = {}) {
  return {BoxShape{size}, {base + kUp * (size.y / 2)}, std::move(tag)};
}

inline ColliderPieces Shareable(std::vector<ColliderPiece> pieces) {
  return std::make_shared<const std::vector<ColliderPiece>>(std::move(pieces));
}

/// Writes down what its object hears: "+Desk" and "-Desk" for contacts, ">Desk" and "<Desk" for triggers.
class ContactDiary : public Component, public ContactListener {
 public:
  using Component::Component;

  /// What it heard since it was last asked.
  std::string Read() { return std::exchange(text, {}); }

  std::function<void(Object&)> onBegin;

 private:
  void OnContactBegin(Object& other) override {
    text += "+" + other.name;
    if (onBegin) onBegin(other);
  }
  void OnContactEnd(Object& other) override { text += "-" + other.name; }
  void OnTriggerEnter(Object& other) override { text += ">" + other.name; }
  void OnTriggerExit(Object& other) override { text += "<" + other.name; }

  std::string text;
};

/// A stage with a floor of 200 by 200 metres, 10 cm thick, whose top is at height 0.
class PhysicsTestBase : public StageTestBase {
 protected:
  static constexpr float kDeskHeight = 0.75f;
  static constexpr Vec3 kKeyboardSize{0.44f, 0.02f, 0.14f};
  static constexpr Vec3 kMouseSize{0.06f, 0.03f, 0.1f};

  Object& NewFixed(std::string name, std::vector<ColliderPiece> pieces, Vec3 position = {}) {
    Object& object = NewObject(std::move(name));
    object.SetPosition(position);
    object.Add<Collider>(Shareable(std::move(pieces)));
    return object;
  }
  Object& NewLoose(std::string name, std::vector<ColliderPiece> pieces, Vec3 position, float mass = 1) {
    Object& object = NewFixed(std::move(name), std::move(pieces), position);
    object.Add<Body>(mass);
    return object;
  }
  Object& NewDesk(Vec3 position = {}) {
    std::vector<ColliderPiece> pieces{Block({1.6f, 0.03f, 0.8f}, {0, kDeskHeight - 0.03f, 0})};
    for (const float x : {-0.75f, 0.75f}) {
      for (const float z : {-0.35f, 0.35f}) pieces.push_back(Block({0.05f, 0.72f, 0.05f}, {x, 0, z}));
    }
    return NewLoose("Desk", pieces, position, 30);
  }
  CharacterController& NewCharacter(Vec3 position = {}) {
    Object& object = NewObject("Walker");
    object.SetPosition(position);
    return object.Add<CharacterController>(CharacterController::Shape{});
  }

  Object& floor = NewFixed("Floor", {Block({200, 0.1f, 200}, {0, -0.1f, 0})});
  Physics& physics = Physics::Of(floor);
};

}  // namespace engine
