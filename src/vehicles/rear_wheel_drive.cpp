/*
 * Runs a drivable car frame by frame, with its fuel, sounds, dashboard and camera shake. Update
 * fades the engine's volume and pitch, then lets Seated turn the stick into a steering angle and
 * Running turn it into torque while burning fuel. Animate hands both to the wheels and measures
 * the speed that Update works with. Once nothing would change any more, Animate puts the component
 * to rest, and CarIgnition, a move or the body wakes it. CarBody passes contacts on to HitSfx,
 * which plays a sound and starts the CameraShake routine.
 */
#include "vehicles/rear_wheel_drive.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/scene/time.h"
#include "engine/store/key.h"
#include "foundation/skills.h"
#include "vehicles/car_manager.h"
#include "vehicles/enter_car_camera.h"

namespace vehicles {
namespace {

using engine::Vec3;

constexpr float kMetresASecondToKmh = 3.6f;
constexpr float kEngineVolumeChange = 0.4f;  // a second
constexpr float kPitchDropGap = 0.4f;
constexpr float kSlowSpeed = 15;  // km/h, below which the engine idles and a hit does nothing
constexpr float kStandingSpeed = 2;
// How far above its lower edge a gear is still engaged, in km/h.
constexpr float kGearBand = 5;
constexpr float kSteeringWheelTurns = 6.8f;  // degrees of the steering wheel for one of the front wheels
constexpr float kSpeedNeedle = -1.65f;       // degrees a km/h
constexpr float kSweepSpeed = -400;          // degrees a second
constexpr float kGearSweepSpeed = -200;
constexpr float kPedalPause = 0.5f;
constexpr float kPedalDown = 0.1f;  // of the stick's travel, at which the foot is on a pedal
constexpr float kFullTank = 100;

// The key is built from the car's object name, so cars of the same name share one stored tank.
engine::Key<float, std::string> FuelKey(std::string_view carName) {
  return engine::Key<float>{"carfuel"}.Of(carName);
}

std::vector<float> GearsFrom(const engine::DataNode& node) {
  std::vector<float> gears = node.Get<std::vector<float>>("gears", {0, 25, 50, 75, 100});
  // Running indexes the first five edges without a check of its own; further ones are ignored.
  if (gears.size() < 5) node.Fail("gears", "needs the lower edge of each of five gears");
  return gears;
}

engine::Body& BodyOf(const engine::DataNode& node, engine::Object& object) {
  // Only a component that the object already has can be found, which is why the body has to come
  // first in the data.
  engine::Body* body = object.Get<engine::Body>();
  if (!body) node.Fail("needs a <body> before it");
  return *body;
}

engine::AudioSource& AddSource(engine::Object& car, std::string name, float range) {
  auto& source = car.AddChild(std::move(name)).Add<engine::AudioSource>();
  source.range = range;
  return source;
}

}  // namespace

// NaN and infinities become 0, as a clamp would let NaN through to the gauge and the store. For
// example, 130 becomes 100 and -5 becomes 0.
float StoredFuel(float fuel) { return std::isfinite(fuel) ? std::clamp(fuel, 0.0f, kFullTank) : 0; }

// ---- The shake ----------------------------------------------------------------------------------------

CameraShake::Shape CameraShake::ShapeFrom(const engine::DataNode& node) {
  Shape shape;
  shape.shakeAmount = node.Get("shake-amount", shape.shakeAmount);
  shape.minesValue = node.Get("shake-fade", shape.minesValue);
  shape.flip = node.Get("shake-flip", shape.flip);
  // Written as a negated comparison so that NaN is refused as well.
  if (!(shape.minesValue > 0)) node.Fail("shake-fade", "must be more than 0, or the shake would never end");
  // An infinite amount would stay infinite however much is taken off it, and the shake would not
  // end.
  if (!(shape.shakeAmount >= 0) || !std::isfinite(shape.shakeAmount))
    node.Fail("shake-amount", "must be a number from 0 up");
  return shape;
}

CameraShake::CameraShake(engine::Object& object, const Shape& shape, engine::Object& myCam)
    : Component(object),
      flip(shape.flip),
      shakeAmount(shape.shakeAmount),
      minesValue(shape.minesValue),
      myCam(myCam) {}

void CameraShake::CamShakeMethod() { StartRoutine(Shake()); }

// Moves the camera along its local z, one step a frame. With an amount of 0.05, a fade of 0.4 and
// frames of 0.025 s, each step takes off 0.01, so with flip the offsets run -0.04, 0.03, -0.02 and
// so on, for about a tenth of a second.
engine::Routine CameraShake::Shake() {
  shakeable = true;
  yPos = shakeAmount;
  while (std::abs(yPos) > 0.01f) {
    // The offset fades to nothing and stops there: swung past it, a fade larger than the last step
    // would bounce between two offsets for ever.
    yPos = std::max(0.0f, std::abs(yPos) - minesValue * engine::Time::Instance->Delta());
    if (flip) yPos = -yPos;
    // The position is read afresh each frame, so that changes made to x and y meanwhile are kept.
    Vec3 at = myCam.LocalPosition();
    at.z = yPos;
    myCam.SetLocalPosition(at);
    co_await NextFrame();
  }
  // The loop can leave an offset of up to 0.01 behind; the camera's resting place is taken to be z
  // = 0.
  Vec3 at = myCam.LocalPosition();
  at.z = 0;
  myCam.SetLocalPosition(at);
  shakeable = false;
}

// ---- The car ------------------------------------------------------------------------------------------

RearWheelDrive::RearWheelDrive(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      myRigidbody(BodyOf(node, object)),
      maxAngle(node.Get("max-angle", 30.0f)),
      maxTorque(node.Get("max-torque", 300.0f)),
      brakeForce(node.Get("brake-force", 1500.0f)),
      topSpeed(node.Get("top-speed", 150.0f)),
      fuel(StoredFuel(node.Get("fuel", 50.0f))),
      handbrake(node.Get("handbrake", true)),
      fuelDownCounter(node.Get("fuel-burn", 0.05f)),
      fuelCounter(node.Get("fuel-needle", 2.4f)),
      gearShiftingValues(GearsFrom(node)),
      faderOn(node.Get("fader", false)),
      porsche(node.Get("porsche", false)),
      van(node.Get("van", true)),
      shake(CameraShake::ShapeFrom(node)),
      steeringWheel(object.Find("steeringWheel")),
      steeringRest(steeringWheel.LocalRotation()),
      carEngineSource(AddSource(object, "Engine", 40)),
      carSource(AddSource(object, "CarSounds", 25)),
      carHitSfx(engine::Sound::Family("carHit")) {
  // A negative burn would fill the tank while driving.
  if (!(fuelDownCounter >= 0)) node.Fail("fuel-burn", "must not be less than 0");
  // TargetPitch divides by the top speed.
  if (!(topSpeed > 0)) node.Fail("top-speed", "must be more than 0");
  startRotation = engine::EulerAngles(object.Rotation());
  carEngineSource.sound = engine::Sound("carEngine");
  carEngineSource.loop = true;
  carEngineSource.volume = 0;
  // The dashboard parts found with TryFind are optional, and each use of them checks for null. The
  // steering wheel above is required.
  speedGaugeArrow = object.TryFind("speedGaugeArrow");
  fuelGaugeArrow = object.TryFind("fuelGaugeArrow");
  gearGaugeArrow = object.TryFind("gearGaugeArrow");
  handbrakeIcon = object.TryFind("handbrakeIcon");
  if (engine::Object* oil = object.TryFind("oilArrow")) oilArrowAnim = oil->Get<engine::Animator>();
  animalGoPos = object.TryFind("animalGoPos");
  animalenterposition = object.TryFind("animalenterposition");
  if (engine::Object* door = object.TryFind("petBackDoor")) petBackDoor = door->Get<engine::Animator>();
  // Marks this object as a car: it hears the contacts for HitSfx, and People looks for it before
  // letting a body knock someone down.
  object.Add<CarBody>(*this);
}

void RearWheelDrive::Start() {
  // SetBrakes goes through this list, so it has to be filled before the handbrake is applied
  // below.
  object.ForEachBelow<engine::Wheel>([this](engine::Wheel& wheel) { wheels.push_back(&wheel); });
  // A parked car rests from its frames until its body is hit, pushed or carried off.
  myRigidbody.WakeWith(*this);
  if (handbrake) SetBrakes(brakeForce);
  if (foundation::HasLearned(kCarDriverSkill)) gasolineSkill = true;
}

void RearWheelDrive::PlayOnce(const engine::Sound& clip, float volume) {
  carSource.PlayOneShot(clip, volume);
}

void RearWheelDrive::SetBrakes(float brakeTorque) {
  for (engine::Wheel* wheel : wheels) wheel->brakeTorque = brakeTorque;
  // A sleeping body is woken so that the changed brake takes effect.
  myRigidbody.WakeUp();
}

void RearWheelDrive::CarIgnition() {
  // A parked car is at rest, and without its frames the volume set below would never fade in.
  Wake();
  PlayOnce(carIgnition);
  // Set before Play, since Update stops a source whose volume and target are both 0. The fade up
  // to 0.35 at 0.4 a second takes a little under a second.
  carEngineVolume = carEngineVolumeValue;
  carEngineSource.Play();
  // Even with an empty tank the engine is heard to catch; a second later CheckFuel lets it die.
  CallAfter(1, &RearWheelDrive::CheckFuel);
  // Below one unit the flag stays as it was, so a car that has already run dry does not play its
  // dying sound a second time.
  if (fuel >= 1) fuelisEmpty = false;
}

void RearWheelDrive::CheckFuel() {
  if (fuel > 0) return;
  carEngineVolume = 0;
  PlayOnce(engineStop);
  if (enterCarCamera && enterCarCamera->carKey) enterCarCamera->carKey->SetBool("start", false);
}

void RearWheelDrive::EngineStop() {
  // Has to be called while driveable is still true, or the engine keeps its volume.
  if (!driveable) return;
  // With an all but empty tank no stopping sound is played, as Running or CheckFuel plays it when
  // the fuel is gone.
  if (fuel >= 0.1f) PlayOnce(engineStop);
  carEngineVolume = 0;
}

void RearWheelDrive::HitSfx() {
  if (!carHitSfx.empty()) PlayOnce(carHitSfx[engine::RandomInt(0, static_cast<int>(carHitSfx.size()))]);
  if (enterCarCamera) enterCarCamera->cameraShake.CamShakeMethod();
}

void RearWheelDrive::SaveCarStats(float keptFuel) const { FuelKey(object.name).Set(StoredFuel(keptFuel)); }

// Without a stored value the car keeps the fuel it has, which at first is the amount from its
// data.
void RearWheelDrive::LoadCarStats() { fuel = StoredFuel(FuelKey(object.name).GetOr(fuel)); }

void RearWheelDrive::SetNeedle(engine::Object* needle, float degrees) {
  // A needle turns about its z alone, so the angles that a sweep left on it are not read back.
  if (needle) needle->SetLocalRotation(engine::Euler({0, 0, degrees}));
}

void RearWheelDrive::TurnNeedle(engine::Object* needle, float degrees) {
  if (needle) needle->Turn({0, 0, degrees});
}

// Plays at most one pedal sound each half second. A sound asked for during the pause is dropped,
// not delayed, and the result tells which it was.
bool RearWheelDrive::PedalSound(const engine::Sound& clip, float volume) {
  if (!pedalSfxOn) return false;
  pedalSfxOn = false;
  PlayOnce(clip, volume);
  CallAfter(kPedalPause, &RearWheelDrive::OpenPedalSfx);
  return true;
}

void RearWheelDrive::Update(float dt) {
  // The engine's sound.
  carEngineSource.volume += std::clamp(carEngineVolume - carEngineSource.volume, -kEngineVolumeChange * dt,
                                       kEngineVolumeChange * dt);
  // A car whose engine has died away costs the mixer nothing.
  if (carEngineSource.volume <= 0 && carEngineVolume <= 0 && carEngineSource.IsPlaying())
    carEngineSource.Stop();
  // The pitch is 0.9 at a standstill and rises with speed: at 60 of 150 km/h with a pitchValue of
  // 2.5 it is 0.4 * 2.5 + 0.9 = 1.9.
  targetPitchValue = TargetPitch();
  diffTargetPitchValue = carEngineSource.pitch - targetPitchValue;
  // When the car has quickly become slow, the pitch jumps down at once; otherwise it glides by at
  // most pitchSmoothValue a second.
  if (diffTargetPitchValue > kPitchDropGap && speed <= kSlowSpeed) {
    carEngineSource.pitch = targetPitchValue;
  } else {
    const float step = pitchSmoothValue * dt;
    carEngineSource.pitch += std::clamp(targetPitchValue - carEngineSource.pitch, -step, step);
  }

  const bool isSeated = enterCarCamera && enterCarCamera->enteredCar && enterCarCamera->tryEnterCar;
  if (isSeated && handIKController && handIKController->playerEnterCar) Seated(dt);

  // While the car is being started the needles sweep out and then back. Seated leaves them alone
  // meanwhile, or it would overwrite the sweep in each frame.
  if (tryingtoCarStart || tryingtoCarStart2) {
    const float way = tryingtoCarStart ? dt : -dt;
    TurnNeedle(speedGaugeArrow, kSweepSpeed * way);
    TurnNeedle(fuelGaugeArrow, kSweepSpeed * way);
    TurnNeedle(gearGaugeArrow, kGearSweepSpeed * way);
  }

  if (driveable && enterCarCamera && enterCarCamera->enteredCar) {
    Running(dt);
  } else {
    if (handbrakeIcon) handbrakeIcon->SetActive(false);
    if (oilArrowAnim) oilArrowAnim->SetBool("on", false);
    // Only the torque is cleared. The angle stays, so the front wheels of a car that was left
    // remain turned as they were.
    torque = 0;
    // Runs after Seated and overrides the fuel needle it has just set, so the gauge shows nothing
    // until the car can be driven.
    if (!tryingtoCarStart && !tryingtoCarStart2) SetNeedle(fuelGaugeArrow, 0);
  }
}

void RearWheelDrive::Seated(float /*dt*/) {
  angle = maxAngle * std::clamp(engine::Axis("Horizontal"), -1.0f, 1.0f);
  const Vec3 rest = engine::EulerAngles(steeringRest);
  // At a full lock of 30 degrees the steering wheel turns 204. A van's turn is added to the
  // resting rotation about its own z, while the other kind has its y angle replaced and keeps x
  // and z.
  steeringWheel.SetLocalRotation(van ? steeringRest * engine::Euler({0, 0, -kSteeringWheelTurns * angle})
                                     : engine::Euler({rest.x, kSteeringWheelTurns * angle, rest.z}));

  if (!tryingtoCarStart && !tryingtoCarStart2) {
    const float needle = speed * kSpeedNeedle * (porsche ? 0.5f : 1);
    SetNeedle(speedGaugeArrow, needle);
    SetNeedle(fuelGaugeArrow, fuelCounter * -fuel);
    SetNeedle(gearGaugeArrow, needle);
  }

  if (engine::ButtonDown("handbrake")) {
    handbrake = !handbrake;
    SetBrakes(handbrake ? brakeForce : 0);
    PlayOnce(handbrake ? handBrakeSfx : handBrakeReleaseSfx);
  }
  // With the handbrake on, the brake button is ignored, so letting go of it cannot release the
  // handbrake's hold on the wheels.
  if (!handbrake) {
    if (engine::ButtonDown("brake")) SetBrakes(brakeForce);
    if (engine::ButtonUp("brake")) SetBrakes(0);
  }

  // The feet follow the stick as they do the brake: down as it leaves the middle, and up as it comes back.
  const bool isPushed = std::abs(engine::Axis("Vertical")) > kPedalDown;
  const bool brakeWentDown = engine::ButtonDown("brake") && !handbrake;
  if (brakeWentDown || (isPushed && !pedalHeld)) PedalSound(pressPedal, 1);
  if (engine::ButtonUp("brake") || (!isPushed && pedalHeld)) PedalSound(releasePedal, 0.5f);
  // Stored after both comparisons above, which need the last frame's value to see the stick cross
  // the threshold.
  pedalHeld = isPushed;
}

void RearWheelDrive::Running(float dt) {
  if (oilArrowAnim) oilArrowAnim->SetBool("on", true);
  if (handbrakeIcon) handbrakeIcon->SetActive(handbrake);

  // Fuel burns by time alone, whatever the speed or the stick: at 0.05 a second 50 units last 1000
  // seconds, and with the skill about 1667.
  if (fuel > 0) fuel = std::max(0.0f, fuel - dt * fuelDownCounter * (gasolineSkill ? 0.6f : 1));
  // The flag makes the engine die once, not in each frame with an empty tank.
  if (fuel <= 0 && !fuelisEmpty) {
    fuelisEmpty = true;
    torque = 0;
    carEngineVolume = 0;
    PlayOnce(engineStop);
  }
  const float stick = std::clamp(engine::Axis("Vertical"), -1.0f, 1.0f);
  // Speed has no sign, so the limit holds in reverse too. Above it the car just rolls, and is
  // driven again once it has slowed down.
  torque = fuel > 0 && speed <= topSpeed ? maxTorque * stick : 0;

  for (int n = 1; n <= 5; ++n) {
    const float low = gearShiftingValues[n - 1];
    // Between the bands the last gear is kept, which stops it flickering at an edge. With edges 0,
    // 25 and 50, a car slowing from 52 to 40 km/h stays in third and takes second only at 30.
    if (low <= speed && speed <= low + kGearBand) {
      if (gear != n) PlayOnce(gearshift);
      gear = n;
      break;
    }
  }
  if (speed <= kStandingSpeed) gear = 0;

  const float steer = engine::Axis("Horizontal");
  if (speed < kSlowSpeed) {
    const bool isHalfSteered = steer >= 0.4f && steer <= 0.6f;
    pitchValue = pitchSmoothValue = isHalfSteered ? 1.7f : 10;
    if (isHalfSteered) pitchSmoothValue = 0.4f;
  } else if (gear == 1) {
    pitchValue = pitchSmoothValue = 5;
  } else if (gear == 2) {
    pitchValue = pitchSmoothValue = 2.5f;
  } else if (gear == 3) {
    pitchValue = pitchSmoothValue = 2;
  } else if (gear >= 4) {
    pitchValue = 1.7f;
    pitchSmoothValue = 0.4f;
  }
}

void RearWheelDrive::Animate(float /*dt*/) {
  speed = glm::length(myRigidbody.Velocity()) * kMetresASecondToKmh;
  // A parked car that sleeps has its tyres where they were put as it fell asleep; they go with it if it is
  // carried off.
  const bool isAsleep = myRigidbody.IsSleeping();
  for (engine::Wheel* wheel : wheels) {
    // The wheel's place along the car decides its part: in front of the origin it steers, behind
    // it drives, and exactly at 0 it does neither.
    const float along = wheel->object.LocalPosition().z;
    if (along > 0) wheel->SetSteerAngle(angle);
    if (along < 0) wheel->SetMotorTorque(torque);
    // In the first frame asleep the tyres are still placed, since tyresRest is set only after the
    // loop; from the second on they are skipped.
    if (isAsleep && tyresRest) continue;
    if (!wheel->object.Children().empty()) wheel->object.Children().front()->SetPose(wheel->WorldPose());
  }
  tyresRest = isAsleep;
  // Comes last, so that the wheels have their final angle, torque and pose before the frames stop.
  if (IsParked()) Rest();
}

bool RearWheelDrive::IsParked() const {
  const bool isSomeoneAtIt = enterCarCamera && (enterCarCamera->tryEnterCar || enterCarCamera->enteredCar);
  const bool isSilent = carEngineVolume == 0 && carEngineSource.volume == 0 && !carEngineSource.IsPlaying();
  // The stored difference was taken before the pitch was moved, so 0 means that the last Update
  // had nothing left to change.
  const bool isPitchSteady = targetPitchValue == TargetPitch() && carEngineSource.pitch == targetPitchValue &&
                             diffTargetPitchValue == 0;
  return !isSomeoneAtIt && !driveable && !tryingtoCarStart && !tryingtoCarStart2 && isSilent &&
         isPitchSteady && tyresRest && speed == 0;
}

// ---- Hits ---------------------------------------------------------------------------------------------

void CarBody::OnContactBegin(engine::Object& other) {
  // Triggers arrive here too, through OnTriggerEnter, so driving into these areas would otherwise
  // sound like a crash.
  if (other.tag == "GasArea" || other.tag == "path") return;
  // Uses the speed from the last Animate rather than asking the body, which the impact may already
  // have slowed.
  if (rearWheelDrive.speed >= kSlowSpeed) rearWheelDrive.HitSfx();
}

}  // namespace vehicles
