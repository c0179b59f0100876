#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class AudioSource;
class Body;
class DataNode;
class Trail;
}  // namespace engine

namespace games {

class Cp_Player;
class cp_Sword;
class CyberpunkGame;

/// The motor that the arena's fighter and its opponents share. It is driven by a move each step: it turns the
/// body toward the move, runs it forward by the move's forward part, jumps and crouches, and tells the
/// animator how it goes. The fighter's body is pushed by the physics; an opponent's is carried by its
/// navigation agent, and the motor only turns it. On the fighter it also swings the sword, and reads the
/// portal and the energy bars that it walks into. In data: `<arena-character ai="true"/>`.
class ArenaCharacter : public engine::Component, public engine::ContactListener {
 public:
  static constexpr float kMovingTurnSpeed = 360;
  static constexpr float kStationaryTurnSpeed = 180;
  static constexpr float kJumpPower = 12;
  static constexpr float kGravityMultiplier = 2;
  static constexpr float kRunCycleLegOffset = 0.2f;
  static constexpr float kMoveSpeedMultiplier = 1;
  static constexpr float kAnimSpeedMultiplier = 1;
  static constexpr float kGroundCheckDistance = 0.1f;
  /// Metres a second at a full forward move, which the fighter's clips are timed for.
  static constexpr float kRunSpeed = 6;
  /// A swing lasts this long, and no other starts meanwhile.
  static constexpr float kSwingSeconds = 1;
  /// A swing needs this much energy, and costs from 3 up to this.
  static constexpr float kSwingEnergy = 5;
  /// Health a second in the portal: gained during a break, lost otherwise.
  static constexpr float kPortalHeal = 4;
  static constexpr float kPortalBurn = 3;

  ArenaCharacter(engine::Object& object, const engine::DataNode& node);

  /// One step of the motor, by a move in the world.
  void Move(engine::Vec3 move, bool crouch, bool jump, float dt);
  /// The swing is over, and its sword no longer strikes.
  void sethitfalse();

  bool IsGrounded() const { return isGrounded; }
  bool IsCrouching() const { return isCrouching; }

  const bool ai;
  /// A swing is under way.
  bool hit = false;
  /// The sword's striking volume.
  cp_Sword* swordBoxCollider = nullptr;
  /// The fighter's stats; none on an opponent.
  Cp_Player* player = nullptr;
  bool enteredPortal = false;
  CyberpunkGame* cyberpunkGame = nullptr;

 private:
  void Start() override;
  void Update(float dt) override;
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

  void Swing();
  void StandInPortal(float dt);
  void CheckGroundStatus();
  void Turn(float degrees, float dt);
  void HandleGroundedMovement(bool crouch, bool jump);
  void HandleAirborneMovement();
  void ScaleCapsuleForCrouching(bool crouch);
  bool HasHeadroom() const;
  void UpdateAnimator(engine::Vec3 move, float dt);

  engine::Animator& animator;
  engine::Body* body;
  engine::Collider* capsule;
  engine::AudioSource& sounds;
  engine::Trail* trail = nullptr;
  engine::Vec3 groundNormal{0, 1, 0};
  float turnAmount = 0;
  float forwardAmount = 0;
  float capsuleHeight = 0;
  engine::Vec3 capsuleCenter;
  bool isGrounded = true;
  bool isCrouching = false;
};

}  // namespace games
