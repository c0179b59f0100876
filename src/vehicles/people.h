#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/data/data_node.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/object.h"

namespace vehicles {

/// Where the points that a walker walks between are given in data: `<walk at="x y z"/>` below it, placed from
/// where the walker itself is placed. At least two, or the search for another point would never end.
std::vector<engine::Vec3> ReadWalkPoints(const engine::Object& walker, const engine::DataNode& node);

/// Chance of a walker's own, apart from the game's, so that the people about leave every other draw of the
/// game as it would be without them. It starts from where the walker is first placed.
class OwnChance {
 public:
  explicit OwnChance(engine::Vec3 place);

  /// From `from` up to but not including `below`.
  int Int(int from, int below);
  /// Both ends are included.
  float Float(float from, float to);
  template <class List>
  auto& Pick(List& list) {
    return list[Int(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t state;
};

enum class PeopleEnum { Idle = 0, Dead = 1 };

/// Someone in the street, who walks between fixed points, stops a while at each with one of three idle
/// poses, and falls limp when something fast runs into them, for good. In data, on a figure's walker:
/// `<people walk-speed="1.3" stop-speed="0" walk-sfx-delay="0.5" clips="stepConcrete"><walk at="0 0 0"/>
/// <walk at="12 0 0"/></people>`, where each of the clips is a family of sounds numbered from 1 on. Its
/// object has the agent, the trigger that is hit and the footsteps' source; the child "Figure" has the
/// animator and the limbs.
class People : public engine::Component, public engine::ContactListener {
 public:
  People(engine::Object& object, const engine::DataNode& node);

  /// Goes limp, thrown along the direction by the speed of what hit it, in km/h, where it met it.
  void HitPeople(engine::Vec3 direction, float carSpeed, engine::Vec3 point);
  void GetBackNormal();
  void NewWalkingPosition();
  void PeopleAudioDown() { audioVolumeisEnable = false; }
  void PeopleAudioUp() { audioVolumeisEnable = true; }
  void ChangeIdleAnimation();
  void openwalksfx() { walkSfx = true; }

  PeopleEnum peopleEnum = PeopleEnum::Idle;
  /// In the world.
  const std::vector<engine::Vec3> peopleWalkingPositions;
  float walkSpeed = 1.3f;
  float stopSpeed = 0;
  float speed = 0;
  int idleValue = 1;
  int randomWalkValue = 0;
  std::vector<engine::Sound> walkingClips;
  float walkSfxDelay = 0.5f;
  bool walkSfx = true;
  bool audioVolumeisEnable = true;

  engine::NavAgent& myAgent;
  engine::Animator& anim;
  engine::Ragdoll& ragdoll;
  engine::Collider& m_collider;
  engine::AudioSource& mySource;

 private:
  int RandomIdle() { return chance.Int(1, 4); }
  void Start() override;
  void Update(float dt) override;
  void OnContactPoint(engine::Object& other, engine::Vec3 point) override;

  // The delayed calls, counted down each frame, which costs nothing where scheduling would allocate.
  float untilNewWalkingPosition = 0;
  float untilWalkSfx = 0;
  OwnChance chance{object.Position()};
};

}  // namespace vehicles
