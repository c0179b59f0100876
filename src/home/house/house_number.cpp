/*
 * Tracks the current home and whether the player is indoors, which decide the felt heat, the
 * parking spot and the wind's loudness. The constructor puts a HomeSet on each doorway trigger,
 * and these update the indoor state as the player passes. Load sets the same state directly from
 * the store. Homes count from 1 and the arrays from 0, hence the `number - 1`.
 */
#include "home/house/house_number.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/render/light.h"
#include "engine/store/key.h"
#include "vehicles/car_manager.h"
#include "vehicles/enter_car_camera.h"
#include "vehicles/rear_wheel_drive.h"

namespace home {
namespace {

constexpr engine::Key<int> kHouseNumber{"housenumber"};
constexpr engine::Key<int> kIsHomeValue{"ishomevalue"};
constexpr int kAtHome = 2, kOutdoors = 1;

// The wind is loud outdoors and a murmur indoors.
constexpr float kWindIndoors = 0.1f, kWindOutdoors = 0.6f;
constexpr float kWindChangePerSecond = 0.25f;

// Measures in the room's own space, so a turned room works too. A room 4 wide holds local x from
// -2 to 2, borders included.
bool IsInside(const engine::Room& room, engine::Vec3 point) {
  const engine::Vec3 local = glm::abs(room.object.ToLocal(point));
  return glm::all(glm::lessThanEqual(local, room.size / 2.0f));
}

}  // namespace

HouseNumber::HouseNumber(engine::Object& object, engine::Object& town) : Component(object) {
  for (int number = 1; number <= kHomes; ++number) {
    engine::Object& home = town.Find("home" + std::to_string(number));
    homes[number - 1] = &home;
    std::vector<engine::Object*> sides;
    home.ForEachBelow<engine::Collider>([&](engine::Collider& side) {
      const std::string& name = side.object.name;
      // An object with several colliders comes up once for each, but must get only one HomeSet.
      if ((name == "entrance" || name == "exit") && std::ranges::find(sides, &side.object) == sides.end())
        sides.push_back(&side.object);
    });
    // Added after the walk, so that the objects do not gain components while they are being walked
    // through.
    for (engine::Object* side : sides) side->Add<HomeSet>(side->name == "entrance", HotDegreeOf(number));
  }
  windSource.sound = engine::Sound("wind");
  windSource.loop = true;
  windSource.playsWhenShown = true;
  windSource.volume = kWindOutdoors;
}

HouseHotDegree* HouseNumber::HomeAround(engine::Vec3 point) {
  for (int i = 0; i < kHomes; ++i) {
    bool inside = false;
    homes[i]->ForEachBelow<engine::Room>(
        [&](engine::Room& room) { inside = inside || IsInside(room, point); });
    if (inside) return &houseHotDegrees[i];
  }
  return nullptr;
}

const engine::Object* HouseNumber::ParkingSpot() const {
  // houseNumber is a public field that Load fills from the store, so it is checked before it is
  // used as an index.
  if (houseNumber < 1 || houseNumber > kHomes) return nullptr;
  return homes[houseNumber - 1]->TryFind("parking");
}

void HouseNumber::CarAutoParking(engine::Object& carTransform) const {
  const engine::Object* spot = ParkingSpot();
  if (!spot) return;
  carTransform.SetPose(spot->GetPose());
  if (auto* body = carTransform.Get<engine::Body>()) {
    // Otherwise the car would carry its old speed and spin into the parking spot.
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

void HouseNumber::Update(float dt) {
  const bool isGettingIntoACar = vehicles::CarManager::Instance->rearWheelDrive->enterCarCamera->tryEnterCar;
  const float target = isHome || isGettingIntoACar ? kWindIndoors : kWindOutdoors;
  const float step = kWindChangePerSecond * dt;
  // The step limits the change and still lands exactly on the target: from 0.6 to 0.1 takes two
  // seconds.
  windSource.volume += std::clamp(target - windSource.volume, -step, step);
}

void HouseNumber::Save() const {
  kHouseNumber.Set(houseNumber);
  kIsHomeValue.Set(isHome ? kAtHome : kOutdoors);
}

void HouseNumber::Load() {
  houseNumber = kHouseNumber.GetOr(houseNumber);
  isHome = kIsHomeValue.Get() != kOutdoors;
  auto& climate = *WorldClimateManager::Instance;
  // Cleared first, so that loading outdoors or with a number out of range does not keep the home
  // from before.
  climate.currentHouseHotDegree = nullptr;
  if (isHome && houseNumber >= 1 && houseNumber <= kHomes)
    climate.currentHouseHotDegree = &HotDegreeOf(houseNumber);
}

void HomeSet::OnTriggerEnter(engine::Object& other) {
  // Only the player counts. houseNumber stays as it is, so entering another home brings that
  // home's heat but does not make it the current one.
  if (other.tag != "Player") return;
  HouseNumber::Instance->isHome = isEnter;
  WorldClimateManager::Instance->currentHouseHotDegree = isEnter ? &houseHotDegree : nullptr;
}

}  // namespace home
