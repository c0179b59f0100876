#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class AudioSource;
class Body;
class Wheel;
}  // namespace engine

namespace vehicles {

class EnterCarCamera;
class HandIKController;

/// Shakes the car camera's lens back and forth, less each frame, when the car hits something. In data, on
/// the car's `<rear-wheel-drive shake-amount="0.05" shake-fade="0.4" shake-flip="true"/>`.
class CameraShake : public engine::Component {
 public:
  struct Shape {
    float shakeAmount = 1;
    /// Offset units a second by which it dies away; above 0, or it would never end.
    float minesValue = 4;
    bool flip = true;
  };

  CameraShake(engine::Object& object, const Shape& shape, engine::Object& myCam);
  static Shape ShapeFrom(const engine::DataNode& node);

  void CamShakeMethod();

  const bool flip;
  const float shakeAmount;
  const float minesValue;
  float yPos = 0;
  /// While a shake runs; the player cannot get out meanwhile.
  bool shakeable = false;

 private:
  engine::Routine Shake();

  engine::Object& myCam;
};

/// The drivable car: the stick steers its front wheels and drives its rear ones, the engine burns fuel and
/// sounds by speed, the gears and the dashboard follow, and the brake and handbrake hold it. In data, on the
/// car's body: `<rear-wheel-drive fuel="60" max-torque="900" brake-force="1500" gears="0 20 45 70 95"/>`.
class RearWheelDrive : public engine::Component {
 public:
  RearWheelDrive(engine::Object& object, const engine::DataNode& node);

  void CarIgnition();
  void CheckFuel();
  void EngineStop();
  void HitSfx();
  void OpenGasolineSkill() { gasolineSkill = true; }
  void OpenPedalSfx() { pedalSfxOn = true; }
  void SaveCarStats() const { SaveCarStats(fuel); }
  /// Keeps that much fuel as the car's, as the night would.
  void SaveCarStats(float keptFuel) const;
  void LoadCarStats();

  engine::Body& myRigidbody;
  std::vector<engine::Wheel*> wheels;
  const float maxAngle;
  const float maxTorque;
  const float brakeForce;
  const float topSpeed;
  /// The upright rotation that the phone's flip puts it back to, in degrees.
  engine::Vec3 startRotation;

  bool driveable = false;
  /// Kilometres an hour.
  float speed = 0;
  /// From 0 to 100.
  float fuel;
  bool handbrake;
  bool tryingtoCarStart = false;
  bool tryingtoCarStart2 = false;
  const float fuelDownCounter;
  const float fuelCounter;
  bool fuelisEmpty = false;
  bool pedalSfxOn = true;
  float carEngineVolume = 0;
  const float carEngineVolumeValue = 0.35f;
  const std::vector<float> gearShiftingValues;
  int gear = 0;
  float targetPitchValue = 0.9f;
  float diffTargetPitchValue = 0;
  float pitchValue = 10;
  float pitchSmoothValue = 10;
  /// Entering and leaving use the fade.
  const bool faderOn;
  /// The speed needle turns half as far.
  const bool porsche;
  /// The steering wheel turns about its own z rather than y. So do all of this town's.
  const bool van;
  bool gasolineSkill = false;
  /// How the car camera shakes at a hit.
  const CameraShake::Shape shake;
  float angle = 0;
  float torque = 0;

  engine::Ref<EnterCarCamera> enterCarCamera;
  engine::Ref<HandIKController> handIKController;
  engine::Object& steeringWheel;
  /// How the steering wheel stands while the front wheels point straight.
  const engine::Quat steeringRest;
  engine::AudioSource& carEngineSource;
  engine::AudioSource& carSource;
  /// The dog's ride in the back: where it gets in and out beside the car, where it sits, and the door it uses
  /// (none on a car without one, which a dog gets into as it is).
  engine::Object* animalGoPos = nullptr;
  engine::Object* animalenterposition = nullptr;
  engine::Animator* petBackDoor = nullptr;

 private:
  void Start() override;
  void Update(float dt) override;
  void Animate(float dt) override;
  void OnMoved() override { Wake(); }
  float TargetPitch() const { return speed / topSpeed * pitchValue + 0.9f; }
  /// Whether its frames would leave everything as it is: nobody at it, the engine silent, the needles still
  /// and the body asleep with the tyres where they were put.
  bool IsParked() const;
  void Seated(float dt);
  void Running(float dt);
  void SetBrakes(float brakeTorque);
  void PlayOnce(const engine::Sound& clip, float volume = 1);
  bool PedalSound(const engine::Sound& clip, float volume);
  void SetNeedle(engine::Object* needle, float degrees);
  void TurnNeedle(engine::Object* needle, float degrees);

  const engine::Sound carIgnition{"carIgnition"};
  const engine::Sound engineStop{"engineStop"};
  const engine::Sound gearshift{"gearshift"};
  const engine::Sound handBrakeSfx{"handBrakeSfx"};
  const engine::Sound handBrakeReleaseSfx{"handBrakeReleaseSfx"};
  const engine::Sound pressPedal{"pressPedal"};
  const engine::Sound releasePedal{"releasePedal"};
  const std::vector<engine::Sound> carHitSfx;
  engine::Object* speedGaugeArrow = nullptr;
  engine::Object* fuelGaugeArrow = nullptr;
  engine::Object* gearGaugeArrow = nullptr;
  engine::Object* handbrakeIcon = nullptr;
  engine::Animator* oilArrowAnim = nullptr;
  bool pedalHeld = false;  // the stick is pushed or pulled
  bool brakeHeld = false;
  bool tyresRest = false;  // put for a body that has slept since
};

/// Hears the car's body meet something, and makes the car sound and the camera shake when it was fast.
class CarBody : public engine::Component, public engine::ContactListener {
 public:
  CarBody(engine::Object& object, RearWheelDrive& rearWheelDrive)
      : Component(object), rearWheelDrive(rearWheelDrive) {}

  void OnContactBegin(engine::Object& other) override;
  void OnTriggerEnter(engine::Object& other) override { OnContactBegin(other); }

  RearWheelDrive& rearWheelDrive;
};

/// The fuel of a car under its name, as the night keeps it: never below 0, nor above a full tank.
float StoredFuel(float fuel);

}  // namespace vehicles
