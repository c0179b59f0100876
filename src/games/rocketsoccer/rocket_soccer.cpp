/*
 * Runs the car-ball match: the goals, the ball, the camera that follows the car, and the resets
 * that the window asks for. A ball that enters a gate calls Goal on the match, which adds the
 * point, sets off the sparks, horn and banner, and then puts the ball and both cars back. Update
 * copies the scores to their texts a frame at a time. The match's constructor gives the player's
 * car its keys and the ball its link to the match; without that link the ball ignores the gates.
 */
#include "games/rocketsoccer/rocket_soccer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "computer/desktop/computer_camera.h"
#include "computer/hardware/case.h"
#include "computer/hardware/equipment.h"
#include "computer/hardware/monitor.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/data/data_node.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "games/game_controls.h"
#include "games/manuel_camera_renderer.h"
#include "games/rocketsoccer/rocket_cars.h"

namespace games {
namespace {

/// The sparks of that name, if the game has them, in that colour if one is given.
void Burst(engine::Object& root, std::string_view name, std::optional<engine::Color> color = {}) {
  engine::Object* burst = root.TryFind(name);
  auto* effect = burst ? burst->Get<engine::ParticleEffect>() : nullptr;
  if (!effect) return;
  // Set before Play, so that this burst already has the colour. With no colour given, the effect
  // keeps the one it has.
  if (color) effect->SetStartColor(*color);
  effect->Play();
}

constexpr engine::Color kBlue{0.2f, 0.55f, 1, 1};
constexpr engine::Color kRed{1, 0.27f, 0.2f, 1};

}  // namespace

// ---- The match ----------------------------------------------------------------------------------------

RocketSoccer::RocketSoccer(engine::Object& object, const GameControls& controls, engine::Text& bluePointTxt,
                           engine::Text& redPointTxt, engine::Object& goalBanner,
                           ManuelCameraRenderer& manualCameraRenderir)
    : Component(object),
      bluePointTxt(bluePointTxt),
      redPointTxt(redPointTxt),
      playerCar(Find<CarController>("playerCar")),
      botRocketCar(Find<BotCarController>("botCar")),
      playerCarStartPos(playerCar.object.GetPose()),
      botCarStartPos(botRocketCar.object.GetPose()),
      manualCameraRenderir(manualCameraRenderir),
      goalBanner(goalBanner),
      blueGoal(goalBanner.Find("blueGoal")),
      redGoal(goalBanner.Find("redGoal")),
      horn(object.AddChild("Horn").Add<engine::AudioSource>()) {
  horn.group = "computer";
  // Until this is set the car skips its input, so neither the stick nor the buttons move it.
  playerCar.keys.emplace(controls);
  goalBanner.SetActive(false);
  object.Find<RocketBall>("ball").rocketSoccer = this;
}

// The rate of the game's picture follows the computer that it runs on, as the game first starts; the rest
// of the game keeps its own frame rate.
void RocketSoccer::Start() { manualCameraRenderir.SetFpsFromCase(); }

// The texts are not touched here: Update sees that the scores differ from the shown ones and
// writes them.
void RocketSoccer::ResetAllRocketGame() {
  ResetCars();
  blueTeamScore = 0;
  redTeamScore = 0;
  bannerHiding.Cancel();
  goalBanner.SetActive(false);
  // After ResetCars, since Snap takes the camera's place from where the car is now.
  if (auto* follow = object.Find("rocketCamera").Get<CarCameraFollow>()) follow->Snap();
}

void RocketSoccer::ResetCars() {
  playerCar.PlaceAt(playerCarStartPos);
  botRocketCar.PlaceAt(botCarStartPos);
}

void RocketSoccer::Goal(std::string_view gate) {
  // Whatever is not "redgate" counts as the blue gate, so the caller must pass one of the two
  // tags. For "redgate", blue scores, "redgateBurst" plays and the kick-off burst is blue.
  const bool blue = gate == "redgate";
  if (blue) {
    BlueTeamGoal();
  } else {
    RedTeamGoal();
  }
  // The gate that was scored in bursts, and so does the kick-off point, which the player sees wherever they
  // are.
  Burst(object, blue ? "redgateBurst" : "bluegateBurst");
  Burst(object, "kickoffBurst", blue ? kBlue : kRed);
  horn.PlayOneShot(engine::Sound("rocketGoalHorn"), 0.8f);
  blueGoal.SetActive(blue);
  redGoal.SetActive(!blue);
  // The right half is chosen first; then a banner still up from the last goal is taken down and
  // shown afresh.
  goalBanner.SetActive(false);
  goalBanner.SetActive(true);
  // An earlier goal's timer must not cut this banner short: with goals at 0 s and 1.5 s, the first
  // would hide it at 2.2 s, after only 0.7 s.
  bannerHiding.Cancel();
  bannerHiding = CallAfter(kGoalSeconds, [this] { goalBanner.SetActive(false); });
  object.Find<RocketBall>("ball").ResetBall();
  ResetCars();
}

void RocketSoccer::Update(float) {
  ShowScore(bluePointTxt, blueTeamScore, shownBlue);
  ShowScore(redPointTxt, redTeamScore, shownRed);
}

void RocketSoccer::ShowScore(engine::Text& text, int score, int& shown) {
  // `shown` starts at -1, so the first call writes "0"; after that the text is set only when the
  // score has changed.
  if (std::exchange(shown, score) != score) text.SetText(std::to_string(score));
}

// ---- The ball -----------------------------------------------------------------------------------------

RocketBall::RocketBall(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      rb(object.Require<engine::Body>()),
      contatactForce(node.Get("contact-force", 0.4f)),
      resetPos(object.LocalPosition()),
      rocketSoccer(nullptr),
      sounds(object.Add<engine::AudioSource>()) {
  // Put as "not at least 0" so that a NaN, which fails every comparison, is refused too; infinity
  // needs the second test.
  if (!(contatactForce >= 0) || !std::isfinite(contatactForce))
    node.Fail("contact-force", "must be a number from 0 up");
  sounds.group = "computer";
}

void RocketBall::ResetBall() {
  rb.SetVelocity({});
  rb.SetAngularVelocity({});
  // Local, as it was read in the constructor, so the kick-off point moves along with the ball's
  // parent. The ball's rotation stays as it is.
  object.SetLocalPosition(resetPos);
}

// The ball leaves the way it was knocked, as fast as the car came.
void RocketBall::OnContactBegin(engine::Object& other) {
  if (other.tag != "RocketCar" || !other.Get<RocketCar>()) return;
  const engine::Vec3 velocity = rb.Velocity();
  const float speed = glm::length(velocity);
  // A ball at rest has no direction, and dividing by its speed of 0 would give NaN; a zero `way`
  // leaves it at rest.
  const engine::Vec3 way = speed > 0 ? velocity / speed : engine::Vec3(0);
  const float carSpeed = glm::length(other.Require<RocketCar>().rb.Velocity());
  // Only the ball's direction is kept, not its own speed. At a contact force of 0.4, a car at 20
  // m/s sends it off at 8 m/s.
  rb.SetVelocity(way * contatactForce * carSpeed);
  // The knock grows louder with the car's speed: 0.55 at 5 m/s, and full from 14 m/s up.
  sounds.PlayOneShot(engine::Sound("rocketBallHit"), std::clamp(0.3f + carSpeed / 20, 0.3f, 1.0f));
}

void RocketBall::OnTriggerEnter(engine::Object& other) {
  if (!rocketSoccer || !object.IsActiveInTree()) return;
  if (other.tag == "redgate" || other.tag == "bluegate") rocketSoccer->Goal(other.tag);
}

void RocketBallCheck::OnContactBegin(engine::Object& other) {
  if (other.tag != "ball") return;
  // The match is not told, so the scores and the cars stay as they are.
  if (auto* ball = other.Get<RocketBall>()) ball->ResetBall();
}

// ---- The camera ---------------------------------------------------------------------------------------

CarCameraFollow::CarCameraFollow(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      offset(node.Get("offset", engine::Vec3(0, 3, -7))),
      translateSpeed(node.Get("translate-speed", 6.0f)),
      rotationSpeed(node.Get("rotation-speed", 8.0f)),
      lookHeight(node.Get("look-height", 1.0f)),
      bounds(node.Get("bounds", engine::Vec3(1e6f))),
      targetName(node.Text("target")) {}

void CarCameraFollow::Start() {
  if (engine::Object* within = object.Parent()) target = within->TryFind(targetName);
  Snap();
}

// Behind the car by its heading alone, so that a car on its roof does not take the camera under the pitch,
// and short of the stands, so that a car with its back to the boards does not take it among the crowd.
engine::Vec3 CarCameraFollow::Place() const {
  // Snap and FixedUpdate check the target before they call this; it is not checked again here.
  const engine::Object& car = *target;
  engine::Vec3 ahead = car.Forward();
  ahead.y = 0;
  // A car with its nose straight up or down has hardly any level heading left to normalise, so the
  // world's forward stands in.
  ahead = glm::length(ahead) > 0.01f ? glm::normalize(ahead) : engine::kForward;
  const engine::Vec3 right = glm::cross(engine::kUp, ahead);
  const engine::Vec3 place = car.Position() + right * offset.x + engine::kUp * offset.y + ahead * offset.z;
  const engine::Vec3 middle = object.Parent()->Position();
  // Each axis is held by itself: with a middle at x = 0 and a bound of 16.8, a place at x = 20
  // becomes 16.8.
  return glm::clamp(place, middle - bounds, middle + bounds);
}

engine::Vec3 CarCameraFollow::LookPoint() const { return target->Position() + engine::kUp * lookHeight; }

void CarCameraFollow::Snap() {
  if (!target) return;
  object.SetPosition(Place());
  object.LookAt(LookPoint());
}

void CarCameraFollow::FixedUpdate(float dt) {
  if (!target) return;
  // The share of the remaining way covered in this step: at speed 6 and a step of 0.02 s, 12
  // percent. The upper limit keeps a long step from overshooting.
  const float move = std::clamp(translateSpeed * dt, 0.0f, 1.0f);
  object.SetPosition(glm::mix(object.Position(), Place(), move));
  const engine::Vec3 look = LookPoint() - object.Position();
  // Too close to the look point to have a direction, the camera keeps its rotation.
  if (glm::length(look) < 0.01f) return;
  const float turn = std::clamp(rotationSpeed * dt, 0.0f, 1.0f);
  object.SetRotation(glm::slerp(object.Rotation(), engine::LookRotation(look), turn));
}

// ---- The window ---------------------------------------------------------------------------------------

RocketSoccerPage::RocketSoccerPage(engine::Object& window, RocketSoccer& rocketSoccer)
    : GamePage(window, rocketSoccer.object), rocketSoccer(rocketSoccer) {}

void RocketSoccerPage::OnLoaded() {
  GamePage::OnLoaded();
  rocketSoccer.ResetAllRocketGame();
}

void RocketSoccerPage::OnQuit() {
  // The reset comes before the base class's own quitting, the reverse of the order in OnLoaded.
  rocketSoccer.ResetAllRocketGame();
  GamePage::OnQuit();
}

void RocketSoccerPage::LateUpdate(float) { hud.SetActive(gameRoot.IsActive()); }

}  // namespace games
