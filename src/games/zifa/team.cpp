/*
 * Turns input and the ball's position into what the match shows and steers. Each team picks its
 * player nearest the ball, and the marker follows the pick of a human team. The ball pins itself
 * in front of its static owner, and its roll also depends on the stick values the input component
 * stores. The score, clock and camera only read match state, and the two text lines are rewritten
 * only when their numbers change.
 */
#include "games/zifa/team.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "games/zifa/in_game.h"
#include "games/zifa/player.h"

namespace games::zifa {
namespace {

/// A chosen player is looked for within this of the ball.
constexpr float kChoiceReach = 1000000;

}  // namespace

void Team::Start() {
  players.clear();
  for (const auto& child : object.Children()) {
    if (Player* player = child->Get<Player>()) players.push_back(player);
  }
}

// The clock below uses the same condition, so choosing and timekeeping stop together.
void Team::Update(float dt) {
  if (inGame.state == InGame::InGameState::PLAYING && !inGame.fullTime) ActivateNearestPlayer(dt);
}

// The search runs on each call, but its result counts only once the timer passes the period. If
// everyone is unselectable, the choice becomes null, so readers of `inputPlayer` must check it.
// Both teams write the one static `lastCandidatePlayer`, and the later choice stands.
void Team::ActivateNearestPlayer(float dt) {
  if (players.empty()) return;
  const engine::Object& ball = players.front()->ball.object;
  Player* found = nullptr;
  float best = kChoiceReach;
  for (Player* player : players) {
    if (player->temporallyUnselectable) continue;
    const float length = glm::length(ball.ToLocal(player->object.Position()));
    if (length < best) best = length, found = player;
  }
  timeToSelectAgain += dt;
  if (timeToSelectAgain > Globals::periodSelectAgain) {
    inputPlayer = found;
    timeToSelectAgain = 0;
    Ball::lastCandidatePlayer = found;
  }
}

Ball::Ball(engine::Object& object) : Component(object), RB(object.Require<engine::Body>()) {}

void Ball::Update(float) {
  if (!owner) return;
  const engine::Object& carrier = owner->object;
  object.SetPosition(carrier.Position() + carrier.Forward() / 1.5f + carrier.Up() / 5.0f);
  float a = glm::length(owner->actualVelocityPlayer);
  if (inputManager && inputManager->fHorizontal == 0 && inputManager->fVertical == 0 &&
      owner->IsHumanTeam()) {
    // With the stick at rest the ball must not roll, even if its carrier still has velocity.
    RB.SetAngularVelocity({});
    a = 0;
  }
  // Rolls forward as he runs with it.
  object.SetRotation(
      glm::normalize(object.Rotation() * glm::angleAxis(glm::radians(a * 10), carrier.Right())));
}

InputManager::InputManager(engine::Object& object, const GameControls& controls)
    : Component(object),
      horizontal(controls.AxisNamed("Horizontal")),
      vertical(controls.AxisNamed("Vertical")),
      pass(controls.ButtonNamed("Pass")),
      shoot(controls.ButtonNamed("Shoot")) {}

void InputManager::Update(float dt) {
  fVertical = vertical.Value();
  fHorizontal = horizontal.Value();
  passTakenFor -= dt;
  bPassButton = pass.Held() && passTakenFor < 0;
  bShootButton = shoot.Held();
  // Nothing here resets this flag, so a release stays visible until other code clears it.
  if (shoot.Up()) bShootButtonFinished = true;
  timeShootButtonPressed = bShootButton ? timeShootButtonPressed + dt : 0;
}

void InputManager::TakePass() {
  passTakenFor = Globals::periodToBeSelectable;
  // Cleared at once, since the next Update may come after others have read it this frame.
  bPassButton = false;
}

void ScoreHUD::LateUpdate(float) {
  // Packs both scores into one key: 2 - 1 gives 2001.
  if (!shown.Changes(inGame.scoreLocal * 1000 + inGame.scoreVisiting)) return;
  char line[32];
  std::snprintf(line, sizeof line, "%d - %d", inGame.scoreLocal, inGame.scoreVisiting);
  text.SetText(line);
}

void ScorerTimeHUD::Update(float dt) {
  if (inGame.state == InGame::InGameState::PLAYING && !inGame.fullTime) timeMatch += dt * TRANSFORM_TIME;
  // Whole seconds in hundredths: 125.7 gives 12500, hence 2 minutes and 500 / 100 = 5 seconds,
  // shown as 02:05.
  const int t = static_cast<int>(timeMatch) * 100;
  minutes = t / 6000;
  seconds = (t % 6000) / 100;
  if (!shown.Changes(minutes * 100 + seconds)) return;
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d", minutes, seconds);
  text.SetText(clock);
}

void Selector::Update(float) {
  if (team.inputPlayer && team.IsHuman)
    object.SetPosition(team.inputPlayer->object.Position() + engine::kUp * 0.1f);
}

void Camera_Game::Start() { deltaY = object.Position().y - target.Position().y; }

void Camera_Game::LateUpdate(float) {
  engine::Vec3 goal = target.Position() + engine::Vec3(0, deltaY, 0);
  if (view) {
    // How far along z the picture's middle row reaches beside the camera, on the grass.
    const glm::ivec2 size = view->PictureSize();
    const engine::Ray edge = view->RayThrough(engine::Vec2(size.x, size.y * 0.5f));
    const float reach =
        edge.direction.y < 0 ? std::abs(edge.direction.z * edge.origin.y / edge.direction.y) : 0;
    // With a reach of 12 and `endLine` 42, z stays within 30 of the middle; a reach beyond
    // `endLine` gives 0 and holds the camera at the middle.
    const float limit = std::max(0.0f, endLine - reach);
    goal.z = std::clamp(goal.z, -limit, limit);
    // Where the picture's bottom meets the grass, from here along x.
    const engine::Ray bottom = view->RayThrough(engine::Vec2(size.x * 0.5f, size.y));
    if (bottom.direction.y < 0) {
      const float below =
          bottom.origin.x - object.Position().x - bottom.direction.x * bottom.origin.y / bottom.direction.y;
      // Only the near side is limited: with the bottom edge 10 ahead and `sideLine` 25, x stops at
      // 15.
      goal.x = std::min(goal.x, sideLine - below);
    }
  }
  object.SetPosition(engine::MoveTowards(object.Position(), goal, 1));
}

}  // namespace games::zifa
