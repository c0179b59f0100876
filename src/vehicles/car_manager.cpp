/*
 * Lets the player buy, enter and leave the cars, and stores where they stand. UseCarDoor makes the
 * entered car the hub's `rearWheelDrive`, and Update, the info panel and the phone's services all
 * work on that one. The constructor fills `cars` in the order of kCars, so one index gives both a
 * car and its stored names. It also gives each car its seat camera, which the rest of the code
 * reaches through Seat, so the hub must exist before a car is entered.
 */
#include "vehicles/car_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/data_node.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "home/house/house_number.h"
#include "home/pets/dog_manager.h"
#include "home/phone/phone.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"
#include "vehicles/enter_car_camera.h"
#include "vehicles/rear_wheel_drive.h"

namespace vehicles {
namespace {

using engine::Key;
using engine::Object;
using engine::Tr;
using engine::Vec3;

constexpr float kStillSpeed = 1.5f;  // km/h, below which the driver may get out
// Readers test these two marks for being above 4 rather than for the exact number, so a new value
// must stay above 4 as well.
constexpr int kOwned = 50;
constexpr int kSaved = 10;
constexpr float kGasolineService = 25;
constexpr float kFullTank = 100;

constexpr Key<int> kCarBuyed{"carbuyed"};
// After the car's own name: "dadyCarposX", "japanaseCarrotY".
constexpr std::array<Key<float>, 3> kCarPos{{{"posX"}, {"posY"}, {"posZ"}}};
constexpr std::array<Key<float>, 3> kCarRot{{{"rotX"}, {"rotY"}, {"rotZ"}}};

// Takes off one turn at most, for angles from 0 to 360: 350 becomes -10, and 180 stays as it is.
float Wrapped(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

bool IsFinite(Vec3 value) {
  return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

float PriceOf(const engine::DataNode& node) {
  const float price = node.Get<float>("price");
  // The negated test also catches a price that is not a number, which `price < 0` would let
  // through. A price of 0 is allowed.
  if (!(price >= 0) || !std::isfinite(price)) node.Fail("price", "must be a number from 0 up");
  return price;
}

RearWheelDrive& FindCar(Object& town, std::string_view name) {
  RearWheelDrive* found = nullptr;
  town.ForEachBelow<RearWheelDrive>([&](RearWheelDrive& car) {
    // Looks among the cars alone, so another object of the same name is passed over; the first
    // match is kept.
    if (!found && car.object.name == name) found = &car;
  });
  if (!found) town.Find<RearWheelDrive>(name);  // fails, and says what is missing
  return *found;
}

// Needs the camera that CarManager's constructor adds, as the pointer is followed unchecked.
EnterCarCamera& Seat(const RearWheelDrive& car) { return *car.enterCarCamera; }

}  // namespace

// ---- The door -----------------------------------------------------------------------------------------

CarDoor::CarDoor(Object& object, const engine::DataNode& node)
    : Component(object),
      price(PriceOf(node)),
      carisLocked(node.Get("locked", true)),
      carName(node.Text("car-name")) {
  // The sounds hang on the clips' events, so they play when the animation gets there and not when
  // the door is used.
  auto& animator = object.Require<engine::Animator>();
  animator.ClipEvent("opened").Listen(*this, &CarDoor::OpenCarDoorSfx);
  animator.ClipEvent("closed").Listen(*this, &CarDoor::CloseCarDoorSfx);
}

void CarDoor::OnCreate() {
  // Stays null for a door with no car above it; such a door makes no sound and can't be entered.
  myRearWheelDrive = object.GetAbove<RearWheelDrive>();
  // A purchase in the store overrides the lock given in the data.
  if (kCarBuyed.Of(carName).Get() > 4) carisLocked = false;
}

void CarDoor::Buyed() {
  // Takes no money: UseCarDoor checks the price before this and subtracts it after.
  carisLocked = false;
  kCarBuyed.Of(carName).Set(kOwned);
}

void CarDoor::OpenCarDoorSfx() {
  if (myRearWheelDrive) myRearWheelDrive->carSource.PlayOneShot(openDoorSfx);
}

void CarDoor::CloseCarDoorSfx() {
  if (myRearWheelDrive) myRearWheelDrive->carSource.PlayOneShot(closeDoorSfx);
}

void UseCarDoor(Object& door) {
  CarDoor& carDoor = door.Require<CarDoor>();
  // Both offers are made before either answer is used, so a locked car can show both prompts. If
  // both are taken at once, buying wins and entering waits for another press.
  const bool enters = player::Offer(foundation::Prompt::E, Tr("Press to enter car"));
  const bool buys = carDoor.carisLocked &&
                    player::Offer(foundation::Prompt::F,
                                  std::string(Tr("Press to buy---$")) + engine::Plain(carDoor.price));
  if (buys) {
    // Having exactly the price is enough: 4500 for a car at 4500 leaves 0.
    if (foundation::kMoney.Get() >= carDoor.price) {
      carDoor.Buyed();
      foundation::kMoney.Set(foundation::kMoney.Get() - carDoor.price);
      foundation::AudioManager::Instance->PlaySound(foundation::Clip::cashRegister, 1);
    } else {
      foundation::Warn(Tr("You don't have enough money in your wallet"));
    }
    return;
  }
  if (!enters || !carDoor.myRearWheelDrive) return;
  if (carDoor.carisLocked) {
    foundation::Warn(Tr("You must buy the car"));
    return;
  }
  // Set ahead of entering, so that the hub already points at this car while EnterCarMethod runs.
  CarManager::Instance->rearWheelDrive = carDoor.myRearWheelDrive;
  Seat(*carDoor.myRearWheelDrive).EnterCarMethod();
}

// ---- The pet door -------------------------------------------------------------------------------------

CarBackDoor::CarBackDoor(Object& object) : Component(object) {
  auto& animator = object.Require<engine::Animator>();
  animator.ClipEvent("opened").Listen(*this, &CarBackDoor::OpenCarDoorSfx);
  animator.ClipEvent("closed").Listen(*this, &CarBackDoor::CloseCarDoorSfx);
}

void CarBackDoor::OnCreate() {
  // Points into the car's own audio source; without a car above, it stays null and the door is
  // silent.
  if (RearWheelDrive* car = object.GetAbove<RearWheelDrive>()) carSource = &car->carSource;
}

void CarBackDoor::OpenCarDoorSfx() {
  if (carSource) carSource->PlayOneShot(openDoorSfx);
}

void CarBackDoor::CloseCarDoorSfx() {
  if (carSource) carSource->PlayOneShot(closeDoorSfx);
}

void UseCarBackDoor(Object& door) {
  if (!player::Offer(foundation::Prompt::E, Tr("Press to open/close door"))) return;
  auto& animator = door.Require<engine::Animator>();
  animator.SetBool("open", !animator.GetBool("open"));
  home::DogManager::Instance->ExitCar();
}

// ---- The hub ------------------------------------------------------------------------------------------

CarManager::CarManager(Object& object, Object& town)
    : Component(object),
      exitCarInfo(Find("exitCarInfo")),
      carInfo(Find<engine::Animator>("carInfo")),
      fuelTxt(Find<engine::Text>("fuelTxt")),
      speedTxt(Find<engine::Text>("speedTxt")),
      gearTxt(Find<engine::Text>("gearTxt")) {
  Object& carController = Find("carController");
  for (std::size_t i = 0; i < kCars.size(); ++i) {
    // The place in kCars fixes the place in `cars`; SaveCars, LoadCars and the Keep methods count
    // on the two matching.
    RearWheelDrive& car = FindCar(town, kCars[i].object);
    cars[i] = &car;
    car.handIKController = car.object.Add<HandIKController>(car, car.object.Find("driverView"));
    car.enterCarCamera = car.object.AddChild("CarCamera").Add<EnterCarCamera>(car, carController, carInfo);
  }
  // Gives the hub a car before any has been entered, as its methods use the reference without a
  // check.
  rearWheelDrive = *cars.front();
}

float CarManager::CameraYaw() const {
  // Brought to the range around 0 for the `<=` tests against exitEulerAnglesY: a turn of 300
  // counts as -60.
  return Wrapped(engine::EulerAngles(Seat(*rearWheelDrive).object.LocalRotation()).y);
}

void CarManager::Update(float /*dt*/) {
  RearWheelDrive& car = *rearWheelDrive;
  EnterCarCamera& seat = Seat(car);
  if (engine::ButtonDown("exitcar") && seat.enteredCar && CameraYaw() <= seat.exitEulerAnglesY) Leave();
  // The throttle starts the car: holding it past 0.6 while seated calls StartCar as long as the
  // car is not driveable.
  if (engine::Axis("Vertical") > 0.6f && !car.driveable && seat.enteredCar && seat.tryEnterCar)
    seat.StartCar();

  if (!seat.enteredCar) {
    exitCarInfo.SetActive(false);
    return;
  }
  if (engine::ButtonDown("carinfo") && seat.tryEnterCar) carInfo.ToggleBool("open");
  // The hint uses the same speed and camera limits as getting out, but not the room beside the
  // doors, which Leave checks on the press.
  exitCarInfo.SetActive(car.speed < kStillSpeed && CameraYaw() <= seat.exitEulerAnglesY);
  ShowInfo();
}

void CarManager::Leave() {
  RearWheelDrive& car = *rearWheelDrive;
  EnterCarCamera& seat = Seat(car);
  // Written as a negation so that a speed that is not a number counts as moving.
  if (!(car.speed < kStillSpeed) || seat.cameraShake.shakeable) {
    foundation::Warn(Tr("I can't do this while the car is moving!"));
    return;
  }
  // Nobody is put into a wall, nor into the car beside.
  if (seat.DoorIsBlocked(false) && seat.DoorIsBlocked(true)) {
    foundation::Warn(Tr("There's no room to get out here"));
    return;
  }
  // All refusals have returned by now, so a driver who can't get out keeps the engine running.
  car.EngineStop();
  seat.ExitCarMethod();
  player::PlayerController::Instance->StatsPanelControl(true);
  if (home::PhoneManager::Instance->IsShown()) home::PhoneManager::Instance->ClosePhone();
}

void CarManager::ShowInfo() {
  // While the panel is shut `shown` is left as it was, and the first call after it opens writes
  // whatever has changed since.
  if (!carInfo.GetBool("open")) return;
  const RearWheelDrive& car = *rearWheelDrive;
  // Each figure is written only as it changes, so that driving makes no text a frame.
  const std::array<int, 3> now{static_cast<int>(std::ceil(car.fuel)), static_cast<int>(car.speed), car.gear};
  if (now == shown) return;
  if (now[0] != shown[0]) fuelTxt.SetText(fmt::format("{}%", now[0]));
  if (now[1] != shown[1]) speedTxt.SetText(std::to_string(now[1]));
  if (now[2] != shown[2]) gearTxt.SetText(now[2] == 0 ? std::string("N") : std::to_string(now[2]));
  shown = now;
}

void CarManager::SaveCarAt(std::size_t index, Vec3 position, Vec3 rotation) const {
  for (int axis = 0; axis < 3; ++axis) {
    // Stored under `prefix`, which may differ from the object's name: japaneseCar is kept as
    // "japanaseCar". Changing a prefix would cut players off from the places already stored.
    kCarPos[axis].Of(kCars[index].prefix).Set(position[axis]);
    kCarRot[axis].Of(kCars[index].prefix).Set(rotation[axis]);
  }
  // The mark tells LoadCars that there is a place to read; without it the car stays where the
  // scene put it.
  Key<int>{kCars[index].marker}.Set(kSaved);
}

void CarManager::SaveCars() const {
  for (std::size_t i = 0; i < kCars.size(); ++i) {
    const RearWheelDrive& car = *cars[i];
    SaveCarAt(i, car.object.Position(), engine::EulerAngles(car.object.Rotation()));
    car.SaveCarStats();
  }
}

void CarManager::LoadCars() {
  for (std::size_t i = 0; i < kCars.size(); ++i) {
    RearWheelDrive& car = *cars[i];
    // Fuel bought at a pump is kept at once, before any night has kept the car.
    car.LoadCarStats();
    if (Key<int>{kCars[i].marker}.Get() <= 4) continue;
    Vec3 position = car.object.Position();
    Vec3 rotation = engine::EulerAngles(car.object.LocalRotation());
    for (int axis = 0; axis < 3; ++axis) {
      // An axis missing from the store keeps the scene's own value, so a partly stored place still
      // gives a full position.
      position[axis] = kCarPos[axis].Of(kCars[i].prefix).GetOr(position[axis]);
      rotation[axis] = kCarRot[axis].Of(kCars[i].prefix).GetOr(rotation[axis]);
    }
    // A spoilt file may hold what is no place at all.
    if (IsFinite(position) && IsFinite(rotation)) {
      car.object.SetPosition(position);
      car.object.SetLocalRotation(engine::Euler(rotation));
      // Stops the body, or the car would carry its earlier motion on from the new place.
      car.myRigidbody.SetVelocity({});
      car.myRigidbody.SetAngularVelocity({});
    }
  }
}

void CarManager::FlipCarNormal() {
  // Restores the whole starting rotation, heading included, and leaves the position alone.
  rearWheelDrive->object.SetRotation(engine::Euler(rearWheelDrive->startRotation));
}

float CarManager::FuelAfterService() const {
  // A tank at 40 goes to 65, one at 90 to 100 and not 115.
  return std::min(rearWheelDrive->fuel + kGasolineService, kFullTank);
}

void CarManager::AddCarGasoline() { rearWheelDrive->fuel = FuelAfterService(); }

void CarManager::BackCarHome() { home::HouseNumber::Instance->CarAutoParking(rearWheelDrive->object); }

void CarManager::KeepFlipped() const {
  // The current car must be one of `cars`; for another, the search would give 7, one past the end
  // of kCars.
  const auto index = static_cast<std::size_t>(std::ranges::find(cars, rearWheelDrive.Get()) - cars.begin());
  SaveCarAt(index, rearWheelDrive->object.Position(), rearWheelDrive->startRotation);
}

// Has to run before AddCarGasoline, as both add the service to the present fuel: from 40, the
// other order would store 90 instead of 65.
void CarManager::KeepFuelled() const { rearWheelDrive->SaveCarStats(FuelAfterService()); }

void CarManager::KeepTowed() const {
  const Object* spot = home::HouseNumber::Instance->ParkingSpot();
  // A house without a parking spot leaves the stored place as it was.
  if (!spot) return;
  const auto index = static_cast<std::size_t>(std::ranges::find(cars, rearWheelDrive.Get()) - cars.begin());
  SaveCarAt(index, spot->Position(), engine::EulerAngles(spot->Rotation()));
}

void CarManager::OpenAllCarSkill() {
  // Goes to all the cars, not just the current one, so the skill holds whichever is driven next.
  for (RearWheelDrive* car : cars) car->OpenGasolineSkill();
}

}  // namespace vehicles
