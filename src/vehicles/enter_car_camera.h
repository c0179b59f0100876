#pragma once

#include <array>
#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "foundation/ads/ad_moments.h"

namespace engine {
class Animator;
class Camera;
struct Hit;
}  // namespace engine

namespace player {
class Sway;
}

namespace vehicles {

class CameraShake;
class RearWheelDrive;

/// The look about the inside of the car, by the look pad or the mouse.
class RotateMoveCamera : public engine::Component {
 public:
  RotateMoveCamera(engine::Object& object, engine::Object& camera, float xStartedValue, float yStartedValue)
      : Component(object), Camera(camera), xStartedValue(xStartedValue), yStartedValue(yStartedValue) {}

  engine::Object& Camera;
  float minX = -360, maxX = 360, minY = -45, maxY = 45;
  float sensX = 100, sensY = 100;
  float rotationX = 0, rotationY = 0;
  const float xStartedValue, yStartedValue;

 private:
  void OnShow() override;
  void Update(float dt) override;

  float MouseX = 0, MouseY = 0;
};

/// The player's hands on the steering wheel: each arm reaches for a grip with two bones, and lets go.
class HandIKController : public engine::Component {
 public:
  /// The two hand models hang below the driver's eyes, and the grips on the steering wheel.
  HandIKController(engine::Object& object, RearWheelDrive& myCar, engine::Object& driverView);

  void OpenHand();
  void CloseHand();
  /// Where the hands hold the wheel: the second pair once it has turned half round.
  bool UsesSecondGrips() const { return std::abs(degree) >= 140; }

  RearWheelDrive& myCar;
  /// The steering wheel's turn about the axis it really turns about, from -180 to 180.
  float degree = 0;
  bool playerEnterCar = false;
  const float weightSpeed = 2;
  float weight = 0;  // of every arm's reach, toward 1 while the hands hold the wheel
  engine::Object& manHand;
  engine::Object& femaleHand;

 private:
  /// An upper arm and the forearm below it, of one of the hand models.
  struct Arm {
    engine::Object& upper;
    engine::Object& lower;
  };

  void LateUpdate(float dt) override;
  static std::array<Arm, 2> ArmsOf(engine::Object& hands);
  void Reach(const Arm& arm, int side, engine::Vec3 grip);

  engine::Object& driverView;
  engine::Object& leftTarget1;
  engine::Object& rightTarget1;
  engine::Object& leftTarget2;
  engine::Object& rightTarget2;
  const std::array<std::array<Arm, 2>, 2> arms;  // the man's and the woman's, left and right
};

/// Getting into a car, turning its key and getting out again: the view glides from the player's eyes to the
/// driver's seat and back, and the player is put beside the door that is free.
class EnterCarCamera : public engine::Component {
 public:
  /// Its object hangs under the car; `carController` is what shows while the player drives.
  EnterCarCamera(engine::Object& object, RearWheelDrive& car, engine::Object& carController,
                 engine::Animator& carInfo);

  void EnterCarMethod();
  void ExitCarMethod();
  void StartCar();
  /// Whether a door ray meets something within reach: the driver's side, or the other.
  bool DoorIsBlocked(bool otherSide) const;

  engine::Camera& cam;
  bool zoomOn = false;
  bool zoomOff = false;
  const float zoomSpeed = 2.4f;
  engine::Object& carEnterPos;
  engine::Object& carTransform;
  engine::Animator& carDoor;
  engine::Animator& carDoor2;
  bool tryEnterCar = false;
  bool enteredCar = false;
  engine::Object& playerSpawnPos;
  engine::Object& playerSpawnPos2;
  RotateMoveCamera& rotateMoveCamera;
  player::Sway& sway;
  engine::Animator* carKey = nullptr;
  /// The player must look at least this far toward the driver's door to get out.
  const float exitEulerAnglesY = 10;
  engine::Object& carDoorRay;
  engine::Object& carDoorRay2;
  CameraShake& cameraShake;
  engine::Animator& carInfo;
  engine::Object& carController;
  /// Keeps the advertisements at this car's door a minute apart, in game time.
  foundation::AdPacer timer;

 private:
  void Update(float dt) override;
  engine::Routine EnterRoutine();
  engine::Routine ExitRoutine();
  engine::Routine SweepRoutine();
  void closeZoomOn();
  void startCompleted();
  void OpenFreezeAndCamera();
  void Glide(const engine::Pose& target, float degreesPerMetre, float dt);
  void SetFade(bool on) const;

  RearWheelDrive& car;
  const engine::Vec3 playerSpawnPosSaved;
  const engine::Vec3 playerSpawnPosSaved2;
  engine::Pending starting;  // the key is turned and the engine is about to run
  engine::Pending sweeping;
  engine::Pending closing;
  engine::Pending exiting;
};

}  // namespace vehicles
