#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "foundation/skills.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace vehicles {

class RearWheelDrive;

/// Learnt, it makes every car burn less fuel.
inline constexpr foundation::SkillKey kCarDriverSkill{"cardriverskill"};

/// The door through which a car is bought and entered. In data, on the driver's door:
/// `<car-door price="4500" car-name="porscheCar" locked="true"/>`.
class CarDoor : public engine::Component {
 public:
  CarDoor(engine::Object& object, const engine::DataNode& node);

  /// Owned from now on, as the store keeps at once.
  void Buyed();
  void OpenCarDoorSfx();
  void CloseCarDoorSfx();

  engine::Ref<RearWheelDrive> myRearWheelDrive;
  const float price;
  bool carisLocked;
  const std::string carName;

 private:
  void OnCreate() override;

  engine::Sound openDoorSfx{"openCarDoor"};
  engine::Sound closeDoorSfx{"closeCarDoor"};
};

/// The rear door through which a dog gets in and out. In data, on the door with its animator:
/// `<car-back-door/>`.
class CarBackDoor : public engine::Component {
 public:
  explicit CarBackDoor(engine::Object& object);

  void OpenCarDoorSfx();
  void CloseCarDoorSfx();

 private:
  void OnCreate() override;

  engine::AudioSource* carSource = nullptr;
  engine::Sound openDoorSfx{"openCarDoor"};
  engine::Sound closeDoorSfx{"closeCarDoor"};
};

/// One of the seven cars, by the names that its keys are stored under.
struct CarKeys {
  std::string_view object;  // the car's own name
  std::string_view prefix;
  std::string_view marker;
};

/// The order of every loop over the cars.
inline constexpr std::array<CarKeys, 7> kCars{{
    {"dadyCar", "dadyCar", "dadycarsaved"},
    {"porscheCar", "porscheCar", "porscheCarsaved"},
    {"vanCar", "vanCar", "vanCarsaved"},
    {"suvCar", "suvCar", "suvCarsaved"},
    {"japaneseCar", "japanaseCar", "japanaseCarsaved"},
    {"classicCar", "classicCar", "classicCarsaved"},
    {"roofCar", "roofCar", "roofCarsaved"},
}};

/// The hub of the cars: the one the player drove last, getting out, the info panel, the phone's car services,
/// the driver skill, and where the night leaves them.
class CarManager : public engine::Component, public engine::Shared<CarManager> {
 public:
  /// Its object is the screen that shows while the player drives; the cars stand in the town.
  CarManager(engine::Object& object, engine::Object& town);

  void SaveCars() const;
  void LoadCars();
  void FlipCarNormal();
  void AddCarGasoline();
  void BackCarHome();
  void OpenAllCarSkill();
  /// What each of the three services leaves the current car with, kept as soon as it is paid for, before
  /// the service itself is done.
  void KeepFlipped() const;
  void KeepFuelled() const;
  void KeepTowed() const;
  /// The car camera's turn about the vertical, from -180 to 180.
  float CameraYaw() const;

  /// Always a car: the one that the scene starts with, and then the last one entered.
  engine::Ref<RearWheelDrive> rearWheelDrive;
  std::array<RearWheelDrive*, kCars.size()> cars{};
  engine::Object& exitCarInfo;
  engine::Animator& carInfo;

 private:
  void Update(float dt) override;
  /// Keeps where one of the seven cars stands, as the night does.
  void SaveCarAt(std::size_t index, engine::Vec3 position, engine::Vec3 rotation) const;
  float FuelAfterService() const;
  void Leave();
  void ShowInfo();

  engine::Text& fuelTxt;
  engine::Text& speedTxt;
  engine::Text& gearTxt;
  std::array<int, 3> shown{-1, -1, -1};  // fuel, speed and gear as the panel shows them
};

/// What the ray does at a car's door: buys it, or gets in.
void UseCarDoor(engine::Object& door);
/// "E" at a car's pet door: opens or shuts it, and lets out a dog that rides in the current car.
void UseCarBackDoor(engine::Object& door);

}  // namespace vehicles
