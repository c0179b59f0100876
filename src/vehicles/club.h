#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/data/data_node.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "vehicles/people.h"

namespace vehicles {

/// A guest of the club who sits, and changes how every five to seven seconds: the animator's int
/// "sitnumber", from 0 to 5. In data: `<club-guest/>` beside the guest's animator.
class StaticClupPeople : public engine::Component {
 public:
  explicit StaticClupPeople(engine::Object& object);

  void GetNewAnimNumber();

  engine::Animator& anim;
  int animNumber = 0;
  bool newAnimNumber = false;

 private:
  void Start() override;
  void Update(float dt) override;

  float untilNewAnimNumber = 0;
  OwnChance chance{object.Position()};
};

/// A dancer, who dances at one point a while and walks to another. In data, beside the dancer's agent and
/// animator: `<dancer walk-speed="2"><walk at="0 0 0"/><walk at="3 0 1"/></dancer>`, the points placed from
/// where the dancer is.
class Stripper : public engine::Component {
 public:
  Stripper(engine::Object& object, const engine::DataNode& node);

  void NewDestination();

  engine::Animator& myAnim;
  engine::NavAgent& myAgent;
  float walkSpeed = 2;
  float stopSpeed = 0;
  float speed = 0;
  /// In the world.
  const std::vector<engine::Vec3> walkPositions;
  int randCount = 0;

 private:
  void Start() override;
  void Update(float dt) override;

  float untilNewDestination = 0;
  OwnChance chance{object.Position()};
};

/// The club's song, which swells while the player is inside and dies away outside. In data:
/// `<club-music sound="clubSong" speed="0.5"/>`, with the triggers "enterClub" and "exitClub" below it.
class StripClub : public engine::Component {
 public:
  StripClub(engine::Object& object, const engine::DataNode& node);

  void EnterClub() { playerEnterClub = true; }
  void ExitClub() { playerEnterClub = false; }

  engine::AudioSource& clubSong;
  bool playerEnterClub = false;
  /// Volume a second.
  float speed = 0.5f;

 private:
  void OnCreate() override;
  void Update(float dt) override;
};

/// A trigger that tells when the player walks into it. In data: `<club-eventer/>` beside a trigger.
class ClubEventer : public engine::Component, public engine::ContactListener {
 public:
  using Component::Component;

  engine::Event<> myEvent;

 private:
  void OnTriggerEnter(engine::Object& other) override;
};

/// Turns its object about its own Z. In data: `<rotate-bar speed="3"/>`, in degrees a second.
class RotateBar : public engine::Component {
 public:
  RotateBar(engine::Object& object, const engine::DataNode& node)
      : Component(object), speed(node.Get("speed", 3.0f)) {}

  float speed = 3;

 private:
  void Update(float dt) override { object.Turn({0, 0, speed * dt}); }
};

}  // namespace vehicles
