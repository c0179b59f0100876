/*
 * Moves the view between the player's eyes and the driver's seat, and runs the look, the hands and
 * the ignition there. EnterCarMethod and ExitCarMethod start routines that time doors, hands and
 * cameras; these raise zoomOn or zoomOff, and Update glides the view until it arrives. Arrival at
 * the seat leads through closeZoomOn to the free look. Arrival at the eyes leads to
 * OpenFreezeAndCamera, which hangs the camera and the spawn points under the car again.
 * tryEnterCar is true from entry to exit, and leaving cancels a pending ignition or look.
 */
#include "vehicles/enter_car_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/two_bone_reach.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/model/models.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/text/translation.h"
#include "foundation/ads/ad_moments.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/gender.h"
#include "foundation/hud/character_info.h"
#include "home/phone/phone.h"
#include "player/map/hud_navigation_manager.h"
#include "player/player_controller.h"
#include "player/ray/crosshair.h"
#include "player/ray/player_ray.h"
#include "player/walking/sway.h"
#include "vehicles/rear_wheel_drive.h"

namespace vehicles {
namespace {

using engine::Object;
using engine::Pose;
using engine::Vec3;
using player::PlayerController;

constexpr float kArrived = 0.05f;    // metres from the seat
constexpr float kBackOnFeet = 0.1f;  // metres from the player's eyes
constexpr float kTurnIn = 66;        // degrees for each metre of the glide
constexpr float kTurnOut = 80;
constexpr float kDoorReach = 0.7f;  // metres beside the door that must be free
constexpr float kDoorRayRadius = 0.25f;
constexpr float kLowFuel = 20;
constexpr float kSecondsBetweenAds = 60;
constexpr float kFist = 0.415f;  // along the forearm of the driving hands

float Wrapped(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

engine::Camera& AddLens(Object& carCamera) {
  Object& lens = carCamera.AddChild("Lens", false);
  lens.Add<engine::AudioListener>();
  auto& camera = lens.Add<engine::Camera>();
  const engine::Camera& main = PlayerController::Instance->playerCamera;
  camera.fieldOfView = main.fieldOfView;
  camera.layers = main.layers;
  return camera;
}

Object& AddHands(Object& driverView, std::string_view model) {
  Object& hands = engine::Models::Instance->Get(model).Copy(driverView);
  hands.SetActive(false);
  return hands;
}

Object& AddGrip(Object& steeringWheel, std::string name, Vec3 at) {
  Object& grip = steeringWheel.AddChild(std::move(name));
  grip.SetLocalPosition(at);
  return grip;
}

}  // namespace

// ---- The look -----------------------------------------------------------------------------------------

void RotateMoveCamera::OnShow() {
  // The pitch starts from the seat's own, so the first movement of the mouse carries on from where
  // the glide ended. A seat pitched at 350 degrees gives a yStartedValue of 10, which Update
  // negates back to -10.
  rotationY = yStartedValue;
  rotationX = xStartedValue;
}

void RotateMoveCamera::Update(float dt) {
  const float x = engine::Axis("Mouse X");
  const float y = engine::Axis("Mouse Y");
  if (x == MouseX && y == MouseY) return;
  rotationX = std::clamp(rotationX + x * sensX * dt, minX, maxX);
  rotationY = std::clamp(rotationY + y * sensY * dt, minY, maxY);
  MouseX = x;
  MouseY = y;
  Camera.SetLocalRotation(engine::Euler({-rotationY, rotationX, 0}));
}

// ---- The hands ----------------------------------------------------------------------------------------

HandIKController::HandIKController(Object& object, RearWheelDrive& myCar, Object& driverView)
    : Component(object),
      myCar(myCar),
      manHand(AddHands(driverView, "driving-hands-man")),
      femaleHand(AddHands(driverView, "driving-hands-woman")),
      driverView(driverView),
      leftTarget1(AddGrip(myCar.steeringWheel, "leftTarget1", {-0.16f, -0.01f, -0.02f})),
      rightTarget1(AddGrip(myCar.steeringWheel, "rightTarget1", {0.16f, -0.01f, -0.02f})),
      leftTarget2(AddGrip(myCar.steeringWheel, "leftTarget2", {0.16f, -0.01f, -0.02f})),
      rightTarget2(AddGrip(myCar.steeringWheel, "rightTarget2", {-0.16f, -0.01f, -0.02f})),
      arms{ArmsOf(manHand), ArmsOf(femaleHand)} {}

std::array<HandIKController::Arm, 2> HandIKController::ArmsOf(Object& hands) {
  Object& left = hands.Find("leftUpper");
  Object& right = hands.Find("rightUpper");
  return {Arm{left, left.Find("leftLower")}, Arm{right, right.Find("rightLower")}};
}

void HandIKController::OpenHand() {
  CallAfter(1, [this] {
    const bool isWoman = foundation::PlayerIsWoman();
    femaleHand.SetActive(isWoman);
    manHand.SetActive(!isWoman);
    playerEnterCar = true;
    // LateUpdate rests once the hands are put away, and the weight would not rise again without
    // this.
    Wake();
  });
}

void HandIKController::CloseHand() {
  playerEnterCar = false;
  // At a weightSpeed of 2 the reach falls from 1 to 0 in half a second, so the arms can sink
  // before the models vanish.
  CallAfter(1, [this] {
    if (playerEnterCar) return;
    manHand.SetActive(false);
    femaleHand.SetActive(false);
  });
}

void HandIKController::LateUpdate(float dt) {
  // The wheel turns about its own z in this town's cars, and about its y in a car that says otherwise.
  const engine::Quat turned = glm::inverse(myCar.steeringRest) * myCar.steeringWheel.LocalRotation();
  const float along = myCar.van ? turned.z : turned.y;
  // A quaternion stores half the angle, and q and -q are the same turn, so the doubled result can
  // lie a full circle off. A turn of -150 may come out as 210: adding 360 gives 570, the remainder
  // is 210, and Wrapped makes it -150 again.
  degree = Wrapped(std::fmod(glm::degrees(2 * std::atan2(along, turned.w)) + 360, 360));
  const float step = weightSpeed * dt;
  weight = std::clamp(weight + (playerEnterCar ? step : -step), 0.0f, 1.0f);
  if (!manHand.IsActive() && !femaleHand.IsActive()) {
    // Let go and put away, the hands wait for the next time the wheel is taken.
    if (!playerEnterCar && weight == 0) Rest();
    return;
  }
  const auto& [left, right] = arms[manHand.IsActive() ? 0 : 1];
  // After half a turn the grips have changed sides. leftTarget2 sits at x 0.16, which a turn of
  // 180 degrees brings to -0.16, where leftTarget1 began, so the arms need not cross.
  const bool second = UsesSecondGrips();
  Reach(left, -1, (second ? leftTarget2 : leftTarget1).Position());
  Reach(right, 1, (second ? rightTarget2 : rightTarget1).Position());
}

// Blends the hand's target between lap and grip by weight, then bends the arm to it. The
// shoulder's local position is read as one in driverView, which holds only while the hand model
// lies unmoved below that object. With side at -1 for the left arm and 1 for the right, both
// elbows are led down and outward.
void HandIKController::Reach(const Arm& arm, int side, Vec3 grip) {
  Object& upper = arm.upper;
  Object& lower = arm.lower;
  // Hanging, the hand rests in the lap below its shoulder.
  const Vec3 rest = driverView.ToWorld(upper.LocalPosition() + Vec3(0, -0.35f, 0.25f));
  const Vec3 target = engine::Lerp(rest, grip, weight);
  const Vec3 elbowWay =
      driverView.ToWorld(upper.LocalPosition() + Vec3(side * 0.4f, -0.5f, 0)) - upper.Position();
  engine::ReachWithTwoBones(upper, lower, {0, 0, kFist}, target, elbowWay);
}

// ---- Getting in and out -------------------------------------------------------------------------------

EnterCarCamera::EnterCarCamera(Object& object, RearWheelDrive& car, Object& carController,
                               engine::Animator& carInfo)
    : Component(object),
      cam(AddLens(object)),
      carEnterPos(car.object.Find("driverView")),
      carTransform(car.object),
      carDoor(car.object.Find<engine::Animator>("driverDoor")),
      carDoor2(car.object.Find<engine::Animator>("passengerDoor")),
      playerSpawnPos(car.object.Find("playerSpawnPos")),
      playerSpawnPos2(car.object.Find("playerSpawnPos2")),
      rotateMoveCamera(object.Add<RotateMoveCamera>(
          object, 0.0f, -Wrapped(engine::EulerAngles(carEnterPos.LocalRotation()).x))),
      sway(object.Add<player::Sway>()),
      carDoorRay(car.object.Find("carDoorRay")),
      carDoorRay2(car.object.Find("carDoorRay2")),
      cameraShake(object.Add<CameraShake>(car.shake, cam.object)),
      carInfo(carInfo),
      carController(carController),
      car(car),
      playerSpawnPosSaved(playerSpawnPos.LocalPosition()),
      playerSpawnPosSaved2(playerSpawnPos2.LocalPosition()) {
  if (Object* key = car.object.TryFind("carKey")) carKey = key->Get<engine::Animator>();
  rotateMoveCamera.SetEnabled(false);
  sway.SetEnabled(false);
}

void EnterCarCamera::SetFade(bool on) const {
  if (car.faderOn) foundation::SleepManager::Instance->faderAnim.SetBool("on", on);
}

void EnterCarCamera::EnterCarMethod() {
  PlayerController& controller = *PlayerController::Instance;
  controller.freezed = true;
  car.Wake();
  // An exit still waiting would hide carController and show the player again in the middle of this
  // entry.
  exiting.Cancel();
  StartRoutine(EnterRoutine());
  tryEnterCar = true;
  controller.StatsPanelControl(false);
  carInfo.SetBool("open", true);
  SetFade(true);
}

engine::Routine EnterCarCamera::EnterRoutine() {
  carDoor.SetBool("open", true);
  co_await Seconds(0.2f);
  if (!tryEnterCar) co_return;
  car.handIKController->OpenHand();
  PlayerController& controller = *PlayerController::Instance;
  object.SetParent(carTransform);
  // The world pose is set after the change of parent, so the glide starts at the player's eyes and
  // then goes along with the car.
  object.SetPose(controller.playerCamera.object.GetPose());
  cam.object.SetActive(true);
  zoomOn = true;
  Wake();
  player::HudNavigationManager::Instance->ChangeHudNavigationBase(carTransform, cam);
  carController.SetActive(true);
  controller.playerObj.SetActive(false);
  co_await Seconds(1.5f);
  if (car.fuel <= kLowFuel)
    foundation::CharacterInfo::Instance->Generate(
        engine::Tr("Soon gasoline will run out. I have to buy gas."));
  SetFade(false);
  timer.AskAfter(kSecondsBetweenAds);
}

void EnterCarCamera::closeZoomOn() {
  zoomOn = false;
  // The look and the glide turn the same object, so the look waits until zoomOn is down. Otherwise
  // the glide would keep pulling the view back to the seat.
  if (enteredCar && tryEnterCar) {
    rotateMoveCamera.SetEnabled(true);
    sway.SetEnabled(true);
  }
}

void EnterCarCamera::StartCar() {
  // A second press must not start the ignition again. With a key, its "start" flag tells that it
  // is turned; without one, a pending start or a driveable car does.
  if (carKey && carKey->GetBool("start")) return;
  if (!carKey && (starting.IsPending() || car.driveable)) return;
  car.CarIgnition();
  sweeping = StartRoutine(SweepRoutine());
  if (carKey) carKey->SetBool("start", true);
  starting = CallAfter(1, &EnterCarCamera::startCompleted);
}

// Raises the two flags one after the other for half a second each, which fills the second until
// startCompleted makes the car driveable.
engine::Routine EnterCarCamera::SweepRoutine() {
  car.tryingtoCarStart = true;
  co_await Seconds(0.5f);
  car.tryingtoCarStart = false;
  car.tryingtoCarStart2 = true;
  co_await Seconds(0.5f);
  car.tryingtoCarStart = car.tryingtoCarStart2 = false;
}

void EnterCarCamera::startCompleted() { car.driveable = true; }

// Sweeps a sphere of 0.25 m radius over 0.7 m from the door ray. Colliders of the car and of the
// player are left out, since the door itself could otherwise count as an obstacle.
bool EnterCarCamera::DoorIsBlocked(bool otherSide) const {
  const Object& from = otherSide ? carDoorRay2 : carDoorRay;
  const auto others = [this](const engine::Collider& collider) {
    return !collider.object.IsWithin(carTransform) &&
           !collider.object.IsWithin(PlayerController::Instance->playerObj);
  };
  return engine::Physics::Of(carTransform)
      .SphereCast({from.Position(), from.Forward()}, kDoorRayRadius, kDoorReach, engine::LayerMask::All(),
                  others)
      .has_value();
}

void EnterCarCamera::ExitCarMethod() {
  if (!tryEnterCar) return;
  sway.SetEnabled(false);
  zoomOn = false;
  // A closeZoomOn still to come belongs to the entry that ends here.
  closing.Cancel();
  // A key that was turned a moment ago starts no engine once the driver has gone.
  if (starting.IsPending()) car.carEngineVolume = 0;
  starting.Cancel();
  sweeping.Cancel();
  // The cancelled sweep can no longer lower its flags, whichever half it was in.
  car.tryingtoCarStart = car.tryingtoCarStart2 = false;
  exiting = StartRoutine(ExitRoutine());
  tryEnterCar = false;
  rotateMoveCamera.SetEnabled(false);
  // StartCar refuses a key that is still turned, so it goes back for the next drive.
  if (carKey) carKey->SetBool("start", false);
  car.driveable = false;
  carInfo.SetBool("open", false);
}

engine::Routine EnterCarCamera::ExitRoutine() {
  car.handIKController->CloseHand();
  const bool driverSideIsBlocked = DoorIsBlocked(false);
  if (driverSideIsBlocked) {
    car.myRigidbody.SetKinematic(true);
    carDoor2.SetBool("open", true);
  } else {
    carDoor.SetBool("open", true);
    // With the branch above, the body is kinematic whenever either side is blocked, so contacts
    // cannot shove the car while the player gets out. It is released once the player is shown
    // again.
    if (DoorIsBlocked(true)) car.myRigidbody.SetKinematic(true);
  }
  Object& world = *carTransform.Parent();
  // Under the world instead of the car, the spawn points and the camera no longer follow it if it
  // rolls on. OpenFreezeAndCamera takes them back.
  playerSpawnPos.SetParent(world);
  playerSpawnPos2.SetParent(world);
  object.SetParent(world);
  PlayerController::Instance->SetNewPositionAndRotation(driverSideIsBlocked ? playerSpawnPos2
                                                                            : playerSpawnPos);
  SetFade(true);
  co_await Seconds(0.2f);
  zoomOn = false;
  zoomOff = true;
  Wake();
  co_await Seconds(2);
  carController.SetActive(false);
  PlayerController& controller = *PlayerController::Instance;
  controller.playerObj.SetActive(true);
  car.myRigidbody.SetKinematic(false);
  player::HudNavigationManager::Instance->ChangeHudNavigationBase(controller.playerObj,
                                                                  controller.playerCamera);
  SetFade(false);
  // The car camera was shown after the player's, and would draw the screen until it goes.
  if (zoomOff) OpenFreezeAndCamera();
}

// Ends the way out, either when the glide reaches the eyes or, if it has not by then, after the
// two seconds in ExitRoutine. Clearing zoomOff keeps the second from repeating the first.
void EnterCarCamera::OpenFreezeAndCamera() {
  PlayerController& controller = *PlayerController::Instance;
  cam.object.SetActive(false);
  controller.playerObj.SetActive(true);
  controller.freezed = false;
  zoomOn = zoomOff = false;
  // The saved positions are measured from the car, so the parent must be set before them.
  playerSpawnPos.SetParent(carTransform);
  playerSpawnPos.SetLocalPosition(playerSpawnPosSaved);
  playerSpawnPos.SetLocalRotation({});
  playerSpawnPos2.SetParent(carTransform);
  playerSpawnPos2.SetLocalPosition(playerSpawnPosSaved2);
  playerSpawnPos2.SetLocalRotation({});
  object.SetParent(carTransform);
  object.SetLocalPose({});
  carDoor.SetBool("open", false);
  carDoor2.SetBool("open", false);
  enteredCar = false;
  controller.playerRay->crosshair.Show(true);
}

void EnterCarCamera::Glide(const Pose& target, float degreesPerMetre, float dt) {
  const float step = zoomSpeed * dt;
  object.SetPose({engine::MoveTowards(object.Position(), target.position, step),
                  engine::RotateTowards(object.Rotation(), target.rotation, step * degreesPerMetre)});
}

// Only the glides run every frame: between them a car camera rests.
void EnterCarCamera::Update(float dt) {
  if (!zoomOn && !zoomOff) return Rest();
  if (zoomOn) {
    Glide(carEnterPos.GetPose(), kTurnIn, dt);
    // enteredCar lets the arrival run once, although zoomOn keeps the view following the seat for
    // another second until closeZoomOn.
    if (glm::distance(object.Position(), carEnterPos.Position()) <= kArrived && !enteredCar) {
      carDoor.SetBool("open", false);
      carDoor2.SetBool("open", false);
      enteredCar = true;
      PlayerController::Instance->playerRay->crosshair.Show(false);
      closing = CallAfter(1, &EnterCarCamera::closeZoomOn);
    }
  }
  if (zoomOff) {
    const Object& eyes = PlayerController::Instance->playerCamera.object;
    Glide(eyes.GetPose(), kTurnOut, dt);
    if (glm::distance(object.Position(), eyes.Position()) < kBackOnFeet) OpenFreezeAndCamera();
  }
}

}  // namespace vehicles
