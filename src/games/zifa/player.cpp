/*
 * Moves the footballers by animator state: Player::Start ties small behaviour objects to the
 * states, and each one steers, runs or dives while its state lasts and sets triggers that ask for
 * the next. Events inside the clips call OnPass, OnShoot, ThrowSide and ReleaseBall, which send
 * the ball away. Contacts only raise a flag; FixedUpdate turns it into TouchBall, which gives a
 * field player the ball through the shared Ball::owner. Running players compare themselves with
 * that owner on each update, so losing the ball needs no message. GoalKeeper has its own start-up,
 * states, touch and reset.
 */
#include "games/zifa/player.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "games/zifa/in_game.h"
#include "games/zifa/team.h"

namespace games::zifa {
namespace {

using State = InGame::InGameState;

/// The keys steer along the pitch, as its controller lies.
engine::Vec3 SteeredDirection(const Player& player) {
  const InputManager& keys = *player.inputManager;
  return player.inGame.object.Right() * keys.fHorizontal + player.inGame.object.Forward() * keys.fVertical;
}

bool AxesMoved(const InputManager& keys) { return keys.fHorizontal != 0 || keys.fVertical != 0; }

/// How far to the side a point lies, as a share of its distance: the turn toward it.
float SideShare(const Player& player, engine::Vec3 point) {
  // A point at local (3, 0, 4) gives 3 / 5 = 0.6, to the right; the range is -1 to 1. Dead ahead
  // and dead behind both give 0, and so does standing on the point, where the division is skipped.
  const engine::Vec3 local = player.object.ToLocal(point);
  const float length = glm::length(local);
  return length > 0 ? local.x / length : 0;
}

void PlaceBallInHand(Player& player) {
  if (player.hand_bone) player.ball.object.SetPosition(player.hand_bone->Position());
}

/// Steers the player's footballer by the stick, at five times his speed.
void SteerByKeys(Player& player, float dt) {
  player.oldVelocityPlayer = player.actualVelocityPlayer;
  // He turns first because the step is taken along his forward. actualVelocityPlayer is the
  // distance covered in this update, not per second, and any push of the stick gives full speed.
  player.FaceTowards(player.object.Position() + SteeredDirection(player));
  player.actualVelocityPlayer = player.object.Forward() * player.Speed * 5.0f * dt * player.Fitness();
  player.object.SetPosition(player.object.Position() + player.actualVelocityPlayer);
}

class Idle : public StateBehaviour {
 public:
  using StateBehaviour::StateBehaviour;

  void OnStateUpdate(float) override {
    InGame& inGame = player.inGame;
    // In play, standing still is only a passage: he asks for Run at once. At a kick-off the chosen
    // taker alone acts, a computer's man without waiting for a button, and clearing kickOffer
    // keeps the kick from being taken twice.
    if (inGame.state == State::PLAYING) {
      player.moveAutomatic = !player.IsActive();
      player.animator.SetTrigger("Run");
    } else if (inGame.state == State::PREPARE_TO_KICK_OFF && Player::kickOffer == &player &&
               (player.inputManager->bPassButton || !player.IsHumanTeam())) {
      Player::kickOffer = nullptr;
      if (player.IsHumanTeam()) player.inputManager->TakePass();
      player.animator.SetTrigger("Pass");
      player.timeToBeSelectable = Globals::periodToBeSelectable;
      inGame.state = State::PLAYING;
    }
  }
};

class Run : public StateBehaviour {
 public:
  using StateBehaviour::StateBehaviour;

  void OnStateUpdate(float dt) override {
    // Three drivers share this state: a player who is not his team's chosen one runs
    // automatically, the chosen one of a human team follows the keys, and the chosen one of a
    // computer team runs at the ball.
    player.moveAutomatic = !player.IsActive();
    if (player.moveAutomatic) {
      MoveAutomatic(dt);
      return;
    }
    if (player.IsHumanTeam()) {
      const InputManager& keys = *player.inputManager;
      if (keys.bPassButton && Ball::owner != &player) {
        player.animator.SetTrigger("Tackle");
        player.timeToBeSelectable = Globals::periodToBeSelectable;
      }
      if (AxesMoved(keys)) {
        SteerByKeys(player, dt);
        player.animator.SetFloat("Speed", player.Speed);
      } else {
        player.animator.SetFloat("Speed", 0);
      }
    } else {
      // A side share of 0.6 turns him by 12 in this update, so he swings in on a curve instead of
      // snapping round to the ball.
      const float r = SideShare(player, player.ball.object.Position());
      player.rotationSpeed = r;
      player.object.Turn({0, r * 20, 0});
      player.Advance(player.Speed * 4.5f * dt * player.Fitness());
      player.animator.SetFloat("Speed", player.Speed);
    }
    if (Ball::owner == &player) player.animator.SetTrigger("RunWithBall");
  }

 private:
  // Back toward home when he has strayed; otherwise toward the point ten metres from home on the way to
  // the ball, standing to watch it when it is near.
  void MoveAutomatic(float dt) {
    player.timeToRemove += dt;
    const engine::Vec3 position = player.object.Position();
    if (glm::distance(position, player.initialPosition) > Globals::distanceToBackOrigin) {
      const engine::Vec3 home = player.object.ToLocal(player.initialPosition);
      float r = home.x / glm::length(home);
      // Home straight behind gives a share near 0 and hence almost no turn; 10 forces a turn of
      // 200 that breaks the tie.
      if (home.z < 0 && std::abs(r) < 0.1f) r = 10;
      player.rotationSpeed = r;
      player.object.Turn({0, r * 20, 0});
      Move(dt);
      return;
    }
    const engine::Vec3 ballAt = player.ball.object.Position();
    const engine::Vec3 u = engine::Normalized(ballAt - position);
    const engine::Vec3 target = player.initialPosition + u * 10.0f;
    const float c = glm::distance(position, ballAt);
    engine::Vec3 v{0};
    // Beyond 5 from the ball he heads for the target point, and within 2 for the ball itself.
    // Between the two v stays zero, so the length test below makes him stand and watch: at 3 he
    // waits, at 1.8 he goes for it.
    if (c > 5) {
      v = player.object.ToLocal(target);
    } else if (c <= 2 || c == 5) {
      v = player.object.ToLocal(ballAt);  // right by the ball, he goes for it
    }
    const float length = glm::length(v);
    const float r = length > 0 ? v.x / length : 0;
    if (v.z < 0 && r == 0) {
      player.object.Turn({0, 200, 0});
    } else if (r > 0) {
      player.object.Turn({0, r * 20, 0});
    }
    if (length < 1.5f) {
      player.FaceTowards(ballAt);
      player.animator.SetFloat("Speed", 0);
      // Restarts the wait: the timer must pass one second again before the run below is allowed,
      // so he does not set off at each small move of the ball.
      player.timeToRemove = 0;
      return;
    }
    if (player.timeToRemove > 1) {
      player.animator.SetTrigger("Run");
      Move(dt);
    }
  }

  void Move(float dt) {
    player.Advance(player.Speed * Globals::speedPlayer * dt * player.Fitness());
    player.animator.SetFloat("Speed", player.Speed);
  }
};

class RunWithBall : public StateBehaviour {
 public:
  using StateBehaviour::StateBehaviour;

  void OnStateEnter() override { player.moveAutomatic = false; }

  void OnStateUpdate(float dt) override {
    if (Ball::owner != &player) {
      player.moveAutomatic = true;
      player.animator.SetTrigger("Run");
    }
    if (player.IsHumanTeam()) {
      InputManager& keys = *player.inputManager;
      if (AxesMoved(keys)) {
        SteerByKeys(player, dt);
      } else {
        player.animator.SetTrigger("Idle");
      }
      if (keys.bPassButton && Ball::owner == &player) {
        player.animator.SetTrigger("Pass");
        player.timeToBeSelectable = Globals::periodToBeSelectable;
      }
      // The release of the Shoot button is used up here, so one release cannot give two shots.
      if (keys.bShootButtonFinished && Ball::owner == &player) {
        player.animator.SetTrigger("Shoot");
        player.timeToBeSelectable = Globals::periodToBeSelectable;
        keys.bShootButtonFinished = false;
      }
      if (Ball::owner != &player) {
        player.animator.SetTrigger("Idle");
        player.moveAutomatic = true;
      }
      return;
    }
    player.actualVelocityPlayer = player.object.Forward() * 5.0f * dt;
    const engine::Object& goal = *player.team->goalTarget;
    const float r = SideShare(player, goal.Position());
    player.rotationSpeed = r;
    player.object.Turn({0, r * 10, 0});
    player.Advance(player.Speed * 4.5f * dt * player.Fitness());
    player.timeToPass -= dt;
    // Once the timer is below zero this is asked on each update until an opponent is ahead; then
    // he passes and draws a new wait of 1 to 5 seconds.
    if (player.timeToPass < 0 && player.NoOneInFront(player.team->otherTeam->players)) {
      player.timeToPass = engine::RandomFloat(1, 5);
      Unselectable("Pass");
    }
    if (glm::distance(player.object.Position(), goal.Position()) < Globals::distanceToShoot &&
        player.object.ToLocal(goal.Position()).z > 0)
      Unselectable("Shoot");
  }

 private:
  // Both the flag and the timer are needed: the flag works at once, and Player::Update derives it
  // from the timer from then on. Without the half second, TouchBall could hand him the ball again
  // as it leaves his foot.
  void Unselectable(std::string_view trigger) {
    player.animator.SetTrigger(trigger);
    player.timeToBeSelectable = Globals::periodToBeSelectable;
    player.temporallyUnselectable = true;
  }
};

class Passing : public StateBehaviour {
 public:
  using StateBehaviour::StateBehaviour;

  // A Pass trigger set again before the change of state could otherwise stay set and start a
  // second pass.
  void OnStateEnter() override { player.animator.ResetTrigger("Pass"); }
};

class Shooting : public StateBehaviour {
 public:
  using StateBehaviour::StateBehaviour;

  void OnStateExit() override {
    player.moveAutomatic = true;
    player.animator.SetTrigger("Idle");
  }
};

class Tackle : public StateBehaviour {
 public:
  using StateBehaviour::StateBehaviour;

  void OnStateEnter() override {
    player.animator.ResetTrigger("Tackle");
    // The object is reused for each tackle, so the speed is refilled here. It falls by 2 a second
    // from 8: after one second he slides at 6, after four he has stopped.
    speedTackle = Globals::speedTackle;
  }
  void OnStateUpdate(float dt) override {
    speedTackle = std::max(0.0f, speedTackle - 2 * dt);
    player.Advance(speedTackle * dt);
  }

  float speedTackle = Globals::speedTackle;
};

/// Both set pieces of the player's side wait, frozen at their start, for the Pass button.
class HeldSetPiece : public StateBehaviour {
 public:
  HeldSetPiece(Player& player, std::string_view state) : StateBehaviour(player), state(state) {}

  // The player's side starts the clip again and freezes it; ThrowInChasing or CornerChasing sets
  // the speed back to 1. Play can enter this same state once more, and replaying makes that second
  // entry return and clear the flag for the next set piece. A computer's man returns at once, so
  // his clip runs through unheld.
  void OnStateEnter() override {
    player.canReleaseBall = false;
    if (!player.IsHumanTeam() || std::exchange(replaying, true)) {
      replaying = false;
      return;
    }
    player.animator.Play(state);
    player.animator.speed = 0;
  }

 private:
  std::string_view state;
  bool replaying = false;
};

class ThrowSide : public HeldSetPiece {
 public:
  explicit ThrowSide(Player& player) : HeldSetPiece(player, "throw_side") {}

  void OnStateUpdate(float) override {
    // The ball follows the hand until the ThrowSide routine has pushed it; after that it must be
    // left to physics.
    if (!player.canReleaseBall) PlaceBallInHand(player);
  }
};

class CornerKick : public HeldSetPiece {
 public:
  explicit CornerKick(Player& player) : HeldSetPiece(player, "corner_kick") {}

  void OnStateUpdate(float dt) override {
    // Value 1 takes him to the ball, about 1.2 seconds for a run-up of 3 at 2.5 a second, and 2
    // kicks it. The ball must stop being kinematic before the force, which would otherwise not
    // move it, and the reset to 0 makes the kick happen once.
    if (player.dirCorner == 2) {
      player.ball.RB.SetKinematic(false);
      player.ball.RB.AddForce(player.object.Forward() * engine::RandomFloat(5000, 10000) +
                              engine::Vec3(0, 5000, 0));
      player.dirCorner = 0;
      player.inGame.Kick(1);
    } else if (player.dirCorner == 1) {
      player.object.SetPosition(
          engine::MoveTowards(player.object.Position(), player.ball.object.Position(), 2.5f * dt));
    }
  }
};

/// The player's keeper, when he is the man nearest the ball, steps where the stick points and keeps his eyes
/// on the ball; once he has come out he runs as a keeper who went for the ball.
bool SteeredKeeper(GoalKeeper& keeper, float dt) {
  if (!keeper.IsActive() || !keeper.IsHumanTeam() || !AxesMoved(*keeper.inputManager)) return false;
  const engine::Vec3 way = engine::Normalized(SteeredDirection(keeper));
  keeper.actualVelocityPlayer = way * keeper.Speed * 5.0f * dt * keeper.Fitness();
  keeper.object.SetPosition(keeper.object.Position() + keeper.actualVelocityPlayer);
  keeper.FaceTowards(keeper.ball.object.Position());
  keeper.stoleBall = true;
  keeper.animator.SetBool("run", true);
  return true;
}

class IdleGK : public StateBehaviour {
 public:
  IdleGK(GoalKeeper& keeper) : StateBehaviour(keeper), keeper(keeper) {}

  void OnStateUpdate(float dt) override {
    if (SteeredKeeper(keeper, dt)) return;
    const float distance = glm::distance(keeper.object.Position(), keeper.ball.object.Position());
    if (distance < Globals::maxDistanceFromPosition && !keeper.stoleBall) {
      keeper.stoleBall = true;
      keeper.animator.SetBool("run", true);
    }
  }

 private:
  GoalKeeper& keeper;
};

class RunGK : public StateBehaviour {
 public:
  RunGK(GoalKeeper& keeper) : StateBehaviour(keeper), keeper(keeper) {}

  void OnStateUpdate(float dt) override {
    if (SteeredKeeper(keeper, dt)) {
      Strafe();
      return;
    }
    const engine::Vec3 position = keeper.object.Position();
    // Going home outranks chasing: he leaves the ball once he is more than 10 from home, then goes
    // back at 2.5 a second, half his chasing speed, until he is within 1.
    if (keeper.go_origin) {
      keeper.object.SetPosition(engine::MoveTowards(position, keeper.initialPosition, 2.5f * dt));
      Strafe();
      if (glm::distance(keeper.object.Position(), keeper.initialPosition) < 1) {
        keeper.go_origin = false;
        keeper.animator.SetTrigger("idle");
      }
    } else if (keeper.stoleBall) {
      keeper.object.SetPosition(engine::MoveTowards(position, keeper.ball.object.Position(), 5 * dt));
      Strafe();
      if (glm::distance(keeper.object.Position(), keeper.initialPosition) > Globals::distanceToBackOrigin)
        keeper.go_origin = true;
    }
  }

 private:
  void Strafe() {
    const engine::Vec3 way = engine::Normalized(keeper.object.ToLocal(keeper.ball.object.Position()));
    keeper.animator.SetFloat("dir_strafe_x", way.x);
    keeper.animator.SetFloat("dir_strafe_z", way.z);
  }

  GoalKeeper& keeper;
};

class JumpGK : public StateBehaviour {
 public:
  enum class DirectionJump { JUMP_LEFT, JUMP_RIGHT, JUMP_LEFT_DOWN, JUMP_RIGHT_DOWN };

  /// The high dives push him aside for this share of their clip.
  static constexpr float kPushedShare = 0.45f;

  JumpGK(Player& player, DirectionJump direction) : StateBehaviour(player), direction(direction) {}

  void OnStateUpdate(float dt) override {
    const engine::Vec3 right = player.object.Right();
    const bool high = direction == DirectionJump::JUMP_LEFT || direction == DirectionJump::JUMP_RIGHT;
    // A high dive pushes at 7 a second for the first 45 percent of the clip, about 3.15 in all for
    // a clip of one second; a low one pushes at 4 for as long as the state lasts.
    if (high && player.animator.NormalizedTime() >= kPushedShare) return;
    const float speed = high ? Globals::jumpSpeedUp : Globals::jumpSpeedDown;
    const bool left = direction == DirectionJump::JUMP_LEFT || direction == DirectionJump::JUMP_LEFT_DOWN;
    player.object.SetPosition(player.object.Position() + right * (left ? -speed : speed) * dt);
  }

  DirectionJump direction;
};

class GetBallFrontGK : public StateBehaviour {
 public:
  using StateBehaviour::StateBehaviour;

  // Kinematic, so physics does not pull the ball out of his hand; leaving this state does not undo
  // it, and ReleaseBall frees the ball later.
  void OnStateEnter() override { player.ball.RB.SetKinematic(true); }
  void OnStateUpdate(float) override { PlaceBallInHand(player); }
};

class ThrowOutGK : public StateBehaviour {
 public:
  using StateBehaviour::StateBehaviour;

  void OnStateEnter() override { player.canReleaseBall = false; }
  void OnStateUpdate(float) override {
    if (!player.canReleaseBall) PlaceBallInHand(player);
  }
};

class SetBallGK : public StateBehaviour {
 public:
  SetBallGK(GoalKeeper& keeper) : StateBehaviour(keeper), keeper(keeper) {}

  void OnStateUpdate(float dt) override {
    // The value is the phase: -1 steps back at 1.5 a second, 1 runs at the ball at 5, and with
    // others he stands. CornerKickGK adds 2 for the kick.
    if (keeper.dirThrowOutFoot == -1) {
      keeper.Advance(-1.5f * dt);
    } else if (keeper.dirThrowOutFoot == 1) {
      keeper.object.SetPosition(
          engine::MoveTowards(keeper.object.Position(), keeper.ball.object.Position(), 5 * dt));
    }
  }

 protected:
  GoalKeeper& keeper;
};

class CornerKickGK : public SetBallGK {
 public:
  using SetBallGK::SetBallGK;

  void OnStateUpdate(float dt) override {
    SetBallGK::OnStateUpdate(dt);
    if (keeper.dirThrowOutFoot != 2) return;
    keeper.ball.RB.SetKinematic(false);
    const engine::Vec3 forward = keeper.inGame.goalKeeperToAct
                                     ? keeper.inGame.goalKeeperToAct->object.Forward()
                                     : keeper.object.Forward();
    keeper.ball.RB.AddForce(forward * engine::RandomFloat(5000, 10000) + engine::Vec3(0, 3000, 0));
    keeper.dirThrowOutFoot = 0;
    keeper.inGame.Kick(1);
  }
};

}  // namespace

Player::Player(engine::Object& object, InGame& inGame, Ball& ball, TypePlayer type)
    : Component(object),
      ball(ball),
      inGame(inGame),
      type(type),
      animator(object.Require<engine::Animator>()) {}

Player::~Player() {
  // These pointers are shared by all players and would outlive him.
  if (kickOffer == this) kickOffer = nullptr;
  if (Ball::owner == this) Ball::owner = nullptr;
  if (Ball::lastCandidatePlayer == this) Ball::lastCandidatePlayer = nullptr;
}

void Player::Behave(std::string_view state, std::unique_ptr<StateBehaviour> behaviour) {
  // The listeners keep a reference taken before the move. It stays good because the object lives
  // on the heap, owned by behaviours, and does not move when that list grows; dropping an entry
  // while its listeners remain would leave them dangling.
  StateBehaviour& acting = *behaviour;
  animator.StateEntered(state).Listen(*this, [&acting] { acting.OnStateEnter(); });
  animator.StateUpdated(state).Listen(*this, [&acting](float dt) { acting.OnStateUpdate(dt); });
  animator.StateLeft(state).Listen(*this, [&acting] { acting.OnStateExit(); });
  behaviours.push_back(std::move(behaviour));
}

void Player::Start() {
  StartPlayer();
  startRotation = object.Rotation();
  BindStates();
}

void Player::StartPlayer() {
  posYfloor = object.Position().y;
  team = object.GetAbove<Team>();
  inputManager = inGame.inputManager;
  capsuleCollider = object.GetBelow<engine::Collider>();
  hand_bone = object.TryFind("handBone");
  // Two places are kept: resetPosition is where a match begins, initialPosition the home he
  // returns to. A local player starting at z -30 has his home at z -10; a visitor starting at z 30
  // has his at z 10.
  resetPosition = object.Position();
  initialPosition = object.Position();
  if (team && team == inGame.team1) initialPosition += engine::Vec3(0, 0, Globals::initialDisplacement);
  if (team && team == inGame.team2) initialPosition -= engine::Vec3(0, 0, Globals::initialDisplacement);
}

void Player::BindStates() {
  for (std::string_view state : {"idle", "Idle"}) Behave(state, std::make_unique<Idle>(*this));
  for (std::string_view state : {"run", "ready"}) Behave(state, std::make_unique<Run>(*this));
  Behave("run_with_ball", std::make_unique<RunWithBall>(*this));
  Behave("pass", std::make_unique<Passing>(*this));
  Behave("shoot", std::make_unique<Shooting>(*this));
  Behave("tackle", std::make_unique<Tackle>(*this));
  // The class keyword is needed: inside Player the bare name means the method ThrowSide.
  Behave("throw_side", std::make_unique<class ThrowSide>(*this));
  Behave("corner_kick", std::make_unique<CornerKick>(*this));
  animator.ClipEventWithValue("OnPass").Listen(
      *this, [this](engine::Animator::ClipValue value) { OnPass(value.Int()); });
  animator.ClipEventWithValue("OnShoot").Listen(
      *this, [this](engine::Animator::ClipValue value) { OnShoot(value.Int()); });
  animator.ClipEvent("ThrowSide").Listen(*this, &Player::ThrowSide);
  animator.ClipEventWithValue("CornerGKSequence").Listen(*this, [this](engine::Animator::ClipValue value) {
    CornerGKSequence(value.Int());
  });
}

void Player::Update(float dt) {
  stamina = std::clamp(stamina + Globals::staminaRecovery * dt, 1.0f, Globals::STAMINA_DIVIDER);
  timeToBeSelectable -= dt;
  // Derived anew on each update, so a pause set by the flag alone would last only until here.
  temporallyUnselectable = timeToBeSelectable >= 0;
}

// Nothing tips him over or lifts him: he stands at his height, and only turns about the vertical.
void Player::LateUpdate(float) {
  const engine::Vec3 at = object.Position();
  if (at.y != posYfloor) object.SetPosition({at.x, posYfloor, at.z});
  const engine::Vec3 forward = object.Forward();
  const engine::Vec3 flat{forward.x, 0, forward.z};
  // Looking straight up or down leaves almost no flat part, and normalising it would divide by
  // about zero; his rotation is then left alone.
  if (forward.y != 0 && glm::length(flat) > 1e-5f)
    object.SetRotation(engine::LookRotation(glm::normalize(flat)));
}

void Player::OnContactBegin(engine::Object& other) {
  if (other.tag == "Ball") touchingBall = true;
}

void Player::OnContactEnd(engine::Object& other) {
  if (other.tag == "Ball") touchingBall = false;
}

// A contact begun before the ball was put elsewhere (on the centre spot, a corner spot) is no touch.
void Player::FixedUpdate(float) {
  // Asked on each physics step, not only at first contact, so a paused player who is still at the
  // ball can take it once his pause ends.
  if (touchingBall && glm::distance(object.Position(), ball.object.Position()) < kTouchReach) TouchBall();
}

void Player::TouchBall() {
  if (temporallyUnselectable) return;
  inGame.lastTouched = this;
  if (animator.ClipName() == "tackle") ball.object.SetPosition(ball.object.Position() + object.Forward());
  if (object.ToLocal(ball.object.Position()).y < kReachHeight) {
    ball.object.SetRotation(engine::Quat(1, 0, 0, 0));
    Ball::owner = this;
  }
}

void Player::OnPass(int indexAction) {
  // Value 1 plays the ball, 2 ends the pass, and others do nothing. The owner is checked at the
  // strike, because the ball may have been lost since the clip began.
  if (indexAction == 2) {
    animator.ResetTrigger("Pass");
    animator.SetTrigger("Idle");
    return;
  }
  if (indexAction != 1) return;
  Player* receiver = nullptr;
  float side = 0;
  for (Player* mate : team->players) {
    if (mate == this) continue;
    const engine::Vec3 local = object.ToLocal(mate->object.Position());
    // A mate must be ahead, less than 5 to the side and less than 15 away. The one closest to the
    // line of his forward wins, not the nearest: local (1, 0, 12) beats (3, 0, 4).
    if (local.z <= 0 || std::abs(local.x) >= 5 || glm::length(local) >= Globals::distanceOtherPlayerForPass)
      continue;
    if (!receiver || std::abs(local.x) < side) receiver = mate, side = std::abs(local.x);
  }
  if (Ball::owner != this) return;
  if (receiver) {
    const engine::Vec3 way = receiver->object.Position() - object.Position();
    const engine::Vec3 d = engine::Normalized(way);
    // A mate 5 away gives 7, raised to 15; one 14 away gives 19.6, with 3.92 of it again as upward
    // speed.
    const float s = std::clamp(1.4f * glm::length(way), 15.0f, 40.0f);
    ball.RB.SetVelocity({d.x * s, s / 5, d.z * s});
  } else {
    ball.RB.SetVelocity(object.Forward() * 20.0f);
  }
  Ball::owner = nullptr;
  inGame.Kick(0.6f);
}

void Player::OnShoot(int indexAction) {
  if (indexAction == 2) {
    animator.ResetTrigger("Shoot");
    animator.SetTrigger("Idle");
    return;
  }
  if (indexAction != 1 || Ball::owner != this) return;
  Ball::owner = nullptr;
  const engine::Vec3 forward = object.Forward();
  // Facing along z, the player's shot is (0, 5, 30); a computer's rise is drawn between 4 and 10.
  const float rise = IsHumanTeam() ? Globals::velocityShoot.y : engine::RandomFloat(4, 10);
  ball.RB.SetVelocity({forward.x * Globals::velocityShoot.x, rise, forward.z * Globals::velocityShoot.z});
  inGame.Kick(1);
}

void Player::ThrowSide() {
  ball.RB.SetKinematic(false);
  throwing.Cancel();
  // The player is passed as an argument, not captured: the lambda is gone when the routine
  // resumes, while arguments live on in the coroutine. canReleaseBall rises only after the push,
  // so until then the ThrowSide behaviour still holds the ball in the hand.
  throwing = StartRoutine([](Player& self) -> engine::Routine {
    co_await engine::NextFrame();
    const Player* thrower = self.inGame.candidateToThrowIn ? self.inGame.candidateToThrowIn : &self;
    self.ball.RB.AddForce(thrower->object.Forward() * Globals::forceReleaseBall + engine::Vec3(0, 1300, 0));
    self.canReleaseBall = true;
  }(*this));
}

bool Player::NoOneInFront(const std::vector<Player*>& teamPlayers) const {
  // True when at least one of them lies ahead, at whatever distance; an empty list gives false.
  return std::any_of(teamPlayers.begin(), teamPlayers.end(),
                     [&](const Player* other) { return object.ToLocal(other->object.Position()).z > 0; });
}

bool Player::IsOwner() const { return Ball::owner == this; }
bool Player::IsActive() const { return team && team->inputPlayer == this; }
bool Player::IsHumanTeam() const { return team && team->IsHuman; }

float Player::Fitness() const {
  // Full stamina of 64 gives 1 and 48 gives 0.75; below 32 the floor of 0.5 holds.
  return std::clamp(stamina / Globals::STAMINA_DIVIDER, Globals::STAMINA_MIN, Globals::STAMINA_MAX);
}

void Player::FaceTowards(engine::Vec3 point) {
  const engine::Vec3 at = object.Position();
  // Height is ignored, so he stays upright; on the point itself there is no direction and he keeps
  // his rotation.
  const engine::Vec3 way{point.x - at.x, 0, point.z - at.z};
  if (glm::length(way) > 1e-5f) object.SetRotation(engine::LookRotation(glm::normalize(way)));
}

void Player::ResetForMatch() {
  object.SetPosition(resetPosition);
  object.SetRotation(startRotation);
  animator.speed = 1;
  animator.Play("idle");
  stamina = Globals::STAMINA_DIVIDER;
  timeToBeSelectable = 1;
  temporallyUnselectable = true;
  canReleaseBall = true;
  go_origin = false;
  moveAutomatic = false;
  dirCorner = 0;
  timeToPass = Globals::periodToPass;
  timeToRemove = Globals::periodToRemove;
  actualVelocityPlayer = oldVelocityPlayer = engine::Vec3(0);
  // A trigger not yet used would carry over and could fire in the new match.
  for (std::string_view trigger :
       {"Pass", "Shoot", "Tackle", "Idle", "Run", "RunWithBall", "ThrowSide", "Corner_Kick"})
    animator.ResetTrigger(trigger);
}

GoalKeeper::GoalKeeper(engine::Object& object, InGame& inGame, Ball& ball)
    : Player(object, inGame, ball, TypePlayer::GOALKEEPER) {}

void GoalKeeper::StartPlayer() {
  Player::StartPlayer();
  // Set after the base, which moves home up the pitch: a keeper's home is where he starts.
  initialPosition = object.Position();
}

void GoalKeeper::BindStates() {
  for (std::string_view state : {"idle", "Idle"}) Behave(state, std::make_unique<IdleGK>(*this));
  Behave("run", std::make_unique<RunGK>(*this));
  using Direction = JumpGK::DirectionJump;
  Behave("jump_left", std::make_unique<JumpGK>(*this, Direction::JUMP_LEFT));
  Behave("jump_right", std::make_unique<JumpGK>(*this, Direction::JUMP_RIGHT));
  Behave("jump_left_down", std::make_unique<JumpGK>(*this, Direction::JUMP_LEFT_DOWN));
  Behave("jump_right_down", std::make_unique<JumpGK>(*this, Direction::JUMP_RIGHT_DOWN));
  Behave("get_ball_front", std::make_unique<GetBallFrontGK>(*this));
  Behave("throw_out", std::make_unique<ThrowOutGK>(*this));
  Behave("corner_kick_gk", std::make_unique<CornerKickGK>(*this));
  // A keeper can be the nearest man for a throw-in or corner, so he needs these two states as
  // well.
  Behave("throw_side", std::make_unique<class ThrowSide>(*this));
  Behave("corner_kick", std::make_unique<CornerKick>(*this));
  animator.ClipEvent("ThrowSide").Listen(*this, &Player::ThrowSide);
  animator.ClipEvent("ReleaseBall").Listen(*this, &GoalKeeper::ReleaseBall);
  animator.ClipEventWithValue("CornerGKSequence").Listen(*this, [this](engine::Animator::ClipValue value) {
    CornerGKSequence(value.Int());
  });
}

void GoalKeeper::TouchBall() {
  if (inGame.state != State::PLAYING) return;
  inGame.lastTouched = this;
  if (object.ToLocal(ball.object.Position()).y < kReachHeight) {
    // He takes the ball from whoever had it without becoming its owner; GetBallFrontGK then holds
    // it in his hand.
    Ball::owner = nullptr;
    animator.SetTrigger("get_ball_front");
  }
}

void GoalKeeper::ReleaseBall() {
  ball.RB.SetKinematic(false);
  ball.RB.AddForce(object.Forward() * Globals::forceReleaseBall + engine::Vec3(0, 1300, 0));
  canReleaseBall = true;
  inGame.Kick(0.5f);
}

void GoalKeeper::ResetForMatch() {
  object.SetPosition(resetPosition);
  object.SetRotation(startRotation);
  animator.speed = 1;
  animator.Play("idle");
  // A lasting value, not a trigger, so it has to be switched off here or it would still ask him to
  // run.
  animator.SetBool("run", false);
  for (std::string_view trigger : {"idle", "get_ball_front", "jump_left", "jump_right", "jump_left_down",
                                   "jump_right_down", "thow_out_foot"})
    animator.ResetTrigger(trigger);
  stoleBall = false;
  go_origin = false;
  dirThrowOutFoot = 0;
  canReleaseBall = true;
  timeToBeSelectable = 1;
}

std::string_view GoalKeeperJump::Dive(const engine::Object& ball, std::string_view left,
                                      std::string_view right) const {
  const engine::Body& body = ball.Require<engine::Body>();
  const engine::Vec3 velocity = body.Velocity();
  const engine::Vec3 d = engine::Normalized(velocity);
  // An angle over 90 means the ball comes toward him; straight at him is 180. A ball at rest has
  // no direction and counts as 0, so there is no dive. The clamp keeps rounding from giving acos a
  // value outside its range.
  const float a =
      glm::length(d) > 0
          ? glm::degrees(std::acos(std::clamp(glm::dot(goalKeeper.object.Forward(), d), -1.0f, 1.0f)))
          : 0;
  if (a <= 90 || glm::length(velocity) <= Globals::minBallSpeedToJump || body.IsKinematic()) return {};
  if (object.tag == "GoalKeeper_Jump_Left") return left;
  if (object.tag == "GoalKeeper_Jump_Right") return right;
  return {};
}

void GoalKeeperJump::OnTriggerEnter(engine::Object& other) {
  if (other.tag != "Ball") return;
  if (const std::string_view dive = Dive(other, "jump_left", "jump_right"); !dive.empty())
    goalKeeper.animator.SetTrigger(dive);
}

void GoalKeeperJump_Down::OnTriggerEnter(engine::Object& other) {
  if (other.tag != "Ball") return;
  if (const std::string_view dive = Dive(other, "jump_left_down", "jump_right_down"); !dive.empty())
    goalKeeper.animator.SetTrigger(dive);
}

}  // namespace games::zifa
