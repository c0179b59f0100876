/*
 * Runs the match as a state machine: triggers at the goals and pitch edges write a state and a
 * delay into InGame, and Update waits out the delay before running that state's step. A throw-in
 * or corner passes through a set-up step, a step that waits for the Pass button or the computer's
 * timer, and a done step that returns to PLAYING. Ball::owner and Player::kickOffer are shared
 * with the player behaviours, one of which ends a kick-off by setting PLAYING itself.
 */
#include "games/zifa/in_game.h"

#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/hardware/case.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/store/key.h"
#include "games/manuel_camera_renderer.h"
#include "games/zifa/team.h"

namespace games::zifa {
namespace {

using State = InGame::InGameState;

/// The final score, kept once a match is over.
constexpr engine::Key<int> kScoreLocal{"ScoreLocal"};
constexpr engine::Key<int> kScoreVisit{"ScoreVisit"};

/// A nearest player is looked for within this of the ball.
constexpr float kSearchReach = 1000;

void MakeKinematic(Ball& ball, bool value) { ball.RB.SetKinematic(value); }

}  // namespace

template <class Visit>
void InGame::ForEachPlayer(Visit&& visit) const {
  for (const Team* team : {team1, team2}) {
    for (Player* player : team->players) visit(*player);
  }
}

void InGame::PlayAll(std::string_view animatorState) const {
  ForEachPlayer([&](Player& player) { player.animator.Play(animatorState); });
}

void InGame::Start() {
  if (std::exchange(started, true)) return;
  state = State::PREPARE_TO_KICK_OFF;
  firstHalf = 0;
  // The match is drawn as often as the computer that runs it can.
  if (manualCameraRenderir) manualCameraRenderir->SetFpsFromCase();
}

void InGame::Update(float dt) {
  if (fullTime) return;
  // A state's step waits until the delay is below zero, then runs in every update until the state
  // changes. A goal sets 2 seconds, so GoalPause first runs once those have passed.
  timeToChangeState -= dt;
  if (timeToChangeState >= 0) return;
  switch (state) {
    case State::PLAYING:
      Playing();
      break;
    case State::PREPARE_TO_KICK_OFF:
      PrepareToKickOff();
      break;
    case State::KICK_OFF:
      break;
    case State::GOAL:
      GoalPause(dt);
      break;
    case State::THROW_IN:
      ThrowIn();
      break;
    case State::THROW_IN_CHASING:
      ThrowInChasing(dt);
      break;
    case State::THROW_IN_DONE:
      candidateToThrowIn->moveAutomatic = true;
      state = State::PLAYING;
      break;
    case State::CORNER:
      Corner();
      break;
    case State::CORNER_CHASING:
      CornerChasing(dt);
      break;
    case State::CORNER_DONE:
      whoLastTouched->moveAutomatic = true;
      state = State::PLAYING;
      break;
    case State::GOAL_KICK:
      GoalKick();
      break;
  }
}

// Runs only in PLAYING, so a half that ends during a restart is closed once play resumes.
// firstHalf goes from 0 to 1 at minute 45 and to 2 at minute 46, and with 2 the match ends at
// minute 91. A clock that skips from 44 to 46 passes both first steps in one call.
void InGame::Playing() {
  const int minutes = scorerTime->minutes;
  if (minutes >= kHalfMinutes && firstHalf == 0) firstHalf = 1;
  if (minutes >= kHalfMinutes + 1 && firstHalf == 1) {
    ball->object.SetPosition(center->Position());
    ForEachPlayer([](Player& player) {
      player.object.SetPosition(player.resetPosition);
      player.animator.SetTrigger("Idle");
    });
    firstHalf = 2;
    // This flag makes passer_oponent take the second kick-off, since NewMatch gives the first one
    // to passer.
    scoredbylocal = true;
    scoredbyvisiting = false;
    state = State::PREPARE_TO_KICK_OFF;
    Whistle(2);
  }
  if (minutes > 2 * kHalfMinutes && firstHalf == 2) FullTime();
}

// The match is over in its window: the score is kept, and the window shows it until a new match begins.
void InGame::FullTime() {
  kScoreLocal.Set(scoreLocal);
  kScoreVisit.Set(scoreVisiting);
  fullTime = true;
  Whistle(3);
}

// Runs in every update until the kick-off is taken, holding the ball on the centre spot. Only the
// first run places a taker, because the flags that choose him are cleared at the end; the Idle
// behaviour of kickOffer then sets PLAYING.
void InGame::PrepareToKickOff() {
  ball->object.SetPosition(center->Position());
  ball->RB.SetVelocity({});
  ball->RB.SetAngularVelocity({});
  const engine::Vec3 spot = ball->object.Position();
  ForEachPlayer([&](Player& player) { player.FaceTowards(spot); });
  const auto setUp = [&](Player& taker, Player& receiver, float side) {
    // The taker must face the spot before the receiver is placed along his forward. With side 1 he
    // stands at z + 1 looking back, so the receiver stands 5 further on, at z - 4.
    PlaceAtOwnHeight(taker, spot + engine::Vec3(0, 0, side));
    taker.FaceTowards(spot);
    PlaceAtOwnHeight(receiver, taker.object.Position() + taker.object.Forward() * 5.0f);
    Player::kickOffer = &taker;
    Ball::owner = &taker;
    // The man the kick-off goes to waits for it, rather than running off to his place before it reaches him.
    if (receiver.team) receiver.team->inputPlayer = &receiver, receiver.team->timeToSelectAgain = 0;
  };
  if (scoredbyvisiting) setUp(*passer, *passed, 1);
  if (scoredbylocal) setUp(*passer_oponent, *passed_oponent, -1);
  scoredbylocal = scoredbyvisiting = false;
}

void InGame::GoalPause(float dt) {
  PlayAll("idle");
  for (const Team* team : {team1, team2}) team->players.front()->animator.SetTrigger("idle");
  // Starts counting after the 2 second delay, so 4 more seconds pass before the kick-off is
  // prepared; the timer is refilled below for the next goal.
  timeToKickOff -= dt;
  if (timeToKickOff < 0) {
    timeToKickOff = Globals::perdiodToKickOff;
    state = State::PREPARE_TO_KICK_OFF;
  }
}

InGame::SetPiece InGame::WaitingForPass() const {
  switch (state) {
    case State::PREPARE_TO_KICK_OFF:
      return IsHuman(Player::kickOffer) ? SetPiece::kickOff : SetPiece::none;
    case State::THROW_IN_CHASING:
      return IsHuman(candidateToThrowIn) ? SetPiece::throwIn : SetPiece::none;
    case State::CORNER_CHASING:
      return IsHuman(candidateToThrowIn) ? SetPiece::corner : SetPiece::none;
    default:
      return SetPiece::none;
  }
}

bool InGame::IsHuman(const Player* player) const { return player && player->team && player->team->IsHuman; }

void InGame::ThrowIn() {
  whoLastTouched = lastTouched;
  PlayAll("idle");
  Ball::owner = nullptr;
  // Whoever touched it last, if anybody did, and otherwise the computer's side, gives the ball away.
  const Team* gaveAway = whoLastTouched && whoLastTouched->team ? whoLastTouched->team
                         : team1->IsHuman                       ? team2
                                                                : team1;
  candidateToThrowIn = SearchPlayerNearBall(gaveAway->otherTeam->players);
  Player& thrower = *candidateToThrowIn;
  PlaceAtOwnHeight(thrower, positionSide);
  if (gaveAway->IsHuman) {
    // The pause is set before the search so that the thrower, himself chosen as nearest the ball,
    // is passed over and a team mate is found. If all are paused the search may still return the
    // thrower, hence the check against him.
    thrower.temporallyUnselectable = true;
    thrower.timeToBeSelectable = Globals::periodToBeSelectable;
    if (Player* mate = SearchPlayerNearBall(thrower.team->players); mate && mate != &thrower)
      thrower.FaceTowards(mate->object.Position());
  } else {
    thrower.FaceTowards(center->Position());
  }
  thrower.object.Turn({0, inputManager->fHorizontal * 10, 0});
  thrower.animator.SetTrigger("ThrowSide");
  MakeKinematic(*ball, true);
  // One unit ahead of the thrower; ThrowInChasing keeps him facing this point, and the player aims
  // by shifting it along z.
  target_throw_in = thrower.object.Position() + thrower.object.Forward();
  state = State::THROW_IN_CHASING;
}

void InGame::ThrowInChasing(float dt) {
  Player& thrower = *candidateToThrowIn;
  PlaceAtOwnHeight(thrower, positionSide);
  thrower.FaceTowards(target_throw_in);
  const Team* gaveAway = whoLastTouched && whoLastTouched->team ? whoLastTouched->team : nullptr;
  // HeldSetPiece does not freeze a computer thrower, so his clip runs by itself and the 3 second
  // timer only decides when play resumes.
  if (gaveAway && gaveAway->IsHuman) {
    timeToThrowCPU -= dt;
    if (timeToThrowCPU < 0) {
      timeToThrowCPU = Globals::perdiodToThrowCPU;
      state = State::THROW_IN_DONE;
    }
    return;
  }
  target_throw_in.z += inputManager->fHorizontal / 10;
  if (inputManager->bPassButton) {
    inputManager->TakePass();
    // HeldSetPiece froze the clip at speed 0; setting 1 lets it run on to the event that throws
    // the ball.
    thrower.animator.speed = 1;
    state = State::THROW_IN_DONE;
  }
}

// The line's tag, not the last touch, decides: unless it equals the tag of team2's first player,
// the next update gives a goal kick. Otherwise team2 defends, and whoLastTouched is set to that
// player so that CornerChasing can read the defending side from him.
void InGame::Corner() {
  whoLastTouched = team2->players.front();
  if (cornerTrigger->tag != whoLastTouched->object.tag) {
    state = State::GOAL_KICK;
    return;
  }
  PlayAll("idle");
  Ball::owner = nullptr;
  const Team& defending = *whoLastTouched->team;
  const Team& attacking = *defending.otherTeam;
  PutPlayersInCornerArea(defending.players, Player::TypePlayer::DEFENDER);
  PutPlayersInCornerArea(defending.players, Player::TypePlayer::MIDDLER);
  PutPlayersInCornerArea(attacking.players, Player::TypePlayer::ATTACKER);
  PutPlayersInCornerArea(attacking.players, Player::TypePlayer::MIDDLER);
  candidateToThrowIn = SearchPlayerNearBall(team2->otherTeam->players);
  Player& taker = *candidateToThrowIn;
  PlaceAtOwnHeight(taker, cornerSource->Position());
  // The rotation comes first because the step back uses his forward: he ends 3 behind the ball's
  // spot, which is the run-up that CornerKick takes him through.
  taker.object.SetRotation(cornerSource->Rotation());
  taker.object.SetPosition(taker.object.Position() - taker.object.Forward() * 3.0f);
  if (defending.IsHuman) {
    whoLastTouched->temporallyUnselectable = true;
    whoLastTouched->timeToBeSelectable = Globals::periodToBeSelectable;
    if (Player* mate = SearchPlayerNearBall(taker.team->players); mate && mate != &taker)
      taker.FaceTowards(mate->object.Position());
  } else {
    taker.FaceTowards(center->Position());
  }
  taker.object.Turn({0, inputManager->fHorizontal * 10, 0});
  taker.animator.SetTrigger("Corner_Kick");
  MakeKinematic(*ball, true);
  ball->object.SetPosition(cornerSource->Position());
  target_throw_in = taker.object.Position() + taker.object.Forward();
  state = State::CORNER_CHASING;
}

void InGame::CornerChasing(float dt) {
  Player& taker = *candidateToThrowIn;
  taker.FaceTowards(ball->object.Position());
  if (whoLastTouched->team->IsHuman) {
    timeToThrowCPU -= dt;
    if (timeToThrowCPU < 0) {
      timeToThrowCPU = Globals::perdiodToThrowCPU;
      MakeKinematic(*ball, true);
      state = State::CORNER_DONE;
    }
    return;
  }
  if (inputManager->bPassButton) {
    inputManager->TakePass();
    taker.animator.speed = 1;
    state = State::CORNER_DONE;
  }
}

void InGame::GoalKick() {
  ball->object.SetPosition(goal_kick->Position());
  MakeKinematic(*ball, true);
  GoalKeeper& keeper = *goalKeeperToAct;
  // Turned first, since he is then placed one unit behind the ball along his own forward. The ball
  // stays kinematic into PLAYING, until CornerKickGK frees it and kicks.
  keeper.object.SetRotation(goal_kick->Rotation());
  PlaceAtOwnHeight(keeper, goal_kick->Position() - keeper.object.Forward());
  keeper.animator.SetTrigger("thow_out_foot");
  PlayAll("Idle");
  Ball::owner = nullptr;
  state = State::PLAYING;
}

// The nearest of them who may act; when none may, the nearest of all, so that a restart always has its man.
Player* InGame::SearchPlayerNearBall(const std::vector<Player*>& arrayPlayers) const {
  // The comparison is strict, so of two equally near players the earlier in the list wins. An
  // empty list, or nobody within 1000, gives null; ThrowIn and Corner use their first result
  // without a check, so each team needs a player in reach.
  const auto nearest = [&](bool skipPaused) {
    Player* kept = nullptr;
    float best = kSearchReach;
    for (Player* player : arrayPlayers) {
      if (skipPaused && player->temporallyUnselectable) continue;
      const float length = glm::length(ball->object.ToLocal(player->object.Position()));
      if (length < best) best = length, kept = player;
    }
    return kept;
  };
  Player* found = nearest(true);
  return found ? found : nearest(false);
}

void InGame::PutPlayersInCornerArea(const std::vector<Player*>& arrayPlayers, Player::TypePlayer type) const {
  // Inside InGame the name Corner means the method, so the class has to be written with its full
  // path.
  const engine::Object* area = cornerTrigger->Require<::games::zifa::Corner>().correspondingArea;
  const engine::Bounds bounds = area->Require<engine::Collider>().WorldBounds();
  const engine::Vec3 middle = bounds.Center();
  const engine::Vec3 extent = bounds.Size() * 0.5f;
  for (Player* player : arrayPlayers) {
    if (player->type != type) continue;
    // With the middle at 10 and a size of 6, the half size is 3 and x falls between 7 and 13. The
    // height passed below is ignored by PlaceAtOwnHeight.
    const float x = engine::RandomFloat(middle.x - extent.x, middle.x + extent.x);
    const float z = engine::RandomFloat(middle.z - extent.z, middle.z + extent.z);
    PlaceAtOwnHeight(*player, {x, 0, z});
  }
}

void InGame::PlaceAtOwnHeight(Player& player, engine::Vec3 at) const {
  player.object.SetPosition({at.x, player.object.Position().y, at.z});
}

void InGame::Whistle(int blasts) const {
  if (whistle) whistle->PlayOneShot(blasts == 1 ? whistleOnce : blasts == 2 ? whistleHalf : whistleEnd);
}

void InGame::Kick(float volume) const {
  if (kicks) kicks->PlayOneShot(kick, volume);
}

void InGame::Cheer() const {
  if (crowd) crowd->PlayOneShot(cheer);
}

void InGame::NewMatch() {
  scoreLocal = scoreVisiting = 0;
  firstHalf = 0;
  scoredbylocal = false;
  // Counts as a visiting goal so that PrepareToKickOff places passer and passed for the first
  // kick-off.
  scoredbyvisiting = true;
  fullTime = false;
  state = State::PREPARE_TO_KICK_OFF;
  timeToChangeState = 0;
  timeToKickOff = Globals::perdiodToKickOff;
  timeToThrowCPU = Globals::perdiodToThrowCPU;
  lastTouched = whoLastTouched = candidateToThrowIn = nullptr;
  scorerTime->timeMatch = 0;
  Ball::owner = nullptr;
  // The last match may have ended with a keeper holding the ball, which leaves it kinematic.
  ball->RB.SetKinematic(false);
  ball->object.SetPosition(center->Position());
  ball->RB.SetVelocity({});
  ForEachPlayer([](Player& player) { player.ResetForMatch(); });
  for (Team* team : {team1, team2}) team->inputPlayer = nullptr, team->timeToSelectAgain = 0;
}

void Goal::OnTriggerEnter(engine::Object& other) {
  if (other.tag != "Ball") return;
  Ball::owner = nullptr;
  goalKeeper.animator.SetTrigger("idle");
  // Read before the state is set below: a ball that enters again during the pause restarts the 2
  // second delay but does not score twice.
  const bool counts = inGame.state != InGame::InGameState::GOAL;
  if (goalKeeper.team == inGame.team2 && counts) {
    ++inGame.scoreLocal;
    inGame.scoredbylocal = true;
    inGame.scoredbyvisiting = false;
  }
  if (goalKeeper.team == inGame.team1 && counts) {
    ++inGame.scoreVisiting;
    inGame.scoredbylocal = false;
    inGame.scoredbyvisiting = true;
  }
  if (counts) inGame.Cheer();
  inGame.timeToChangeState = Globals::periodToChangeState;
  inGame.state = InGame::InGameState::GOAL;
}

void Side::OnTriggerEnter(engine::Object& other) {
  if (inGame.state != InGame::InGameState::PLAYING) return;
  if (&other == &ball.object) {
    Ball::owner = nullptr;
    inGame.timeToChangeState = Globals::periodToChangeState;
    inGame.state = InGame::InGameState::THROW_IN;
    // Stored at the crossing, because the ball can run on during the delay and ThrowIn needs the
    // place where it went out.
    inGame.positionSide = ball.object.Position();
    inGame.Whistle(1);
    return;
  }
  Player* player = other.Get<Player>();
  if (!player || player == Ball::owner) return;
  player->temporallyUnselectable = true;
  player->timeToBeSelectable = Globals::periodToBeSelectable;
  player->animator.SetTrigger("Run");
  player->go_origin = true;
}

void Corner::OnTriggerEnter(engine::Object& other) {
  if (inGame.state != InGame::InGameState::PLAYING) return;
  if (&other != &ball.object) {
    Player* player = other.Get<Player>();
    if (!player || !Ball::owner || &other == &Ball::owner->object) return;
    player->temporallyUnselectable = true;
    player->timeToBeSelectable = Globals::periodToBeSelectable;
    player->go_origin = true;
    return;
  }
  Ball::owner = nullptr;
  inGame.timeToChangeState = Globals::periodToChangeState;
  // What either outcome needs is stored here, since InGame::Corner chooses between corner and goal
  // kick only after the delay.
  inGame.goal_kick = point_goalkick;
  inGame.goalKeeperToAct = &goalKeeper;
  inGame.cornerTrigger = &object;
  // The corner spot nearer to the crossing point is chosen now, before the ball rolls on; at equal
  // distance it is downPosition.
  const engine::Vec3 at = ball.object.Position();
  const bool upIsNearer =
      glm::distance(at, downPosition->Position()) > glm::distance(at, upPosition->Position());
  inGame.cornerSource = upIsNearer ? upPosition : downPosition;
  inGame.state = InGame::InGameState::CORNER;
  inGame.Whistle(1);
}

}  // namespace games::zifa
