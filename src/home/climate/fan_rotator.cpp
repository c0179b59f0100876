#include "home/climate/fan_rotator.h"

#include "engine/core/string_map.h"
#include "home/house/house_number.h"

namespace home {
namespace {

struct FanKind {
  engine::Vec3 speed;
  float ventDegree;
  std::string_view hum;
};

// By item: how fast the blades turn, and how many degrees it takes from a home.
const engine::StringMap<FanKind> kFans = {
    {"vent1", {{0, 0, 540}, 1, "ventHum"}},
    {"vent2", {{0, 0, 720}, 3, "ventHum"}},
    {"ceiling1", {{0, 200, 0}, 0, "fanHum"}},
    {"ceiling2", {{0, 320, 0}, 0, "fanHum"}},
};
constexpr float kHumRange = 6;

}  // namespace

FanRotator::FanRotator(engine::Object& object) : Component(object), part(object.Require<player::Parts>()) {
  const FanKind& kind = kFans.at(part.item.itemName);
  speed = kind.speed;
  ventDegree = kind.ventDegree;
  mySource.sound = engine::Sound(kind.hum);
  mySource.loop = true;
  mySource.range = kHumRange;
}

void FanRotator::Start() { CallAfter(1, &FanRotator::freshStartCheck); }

// One that a continued game brings back starts by itself.
void FanRotator::freshStartCheck() {
  if (part.builded && !openFan) BuildCompleted();
}

void FanRotator::BuildCompleted() {
  openFan = true;
  if (!mySource.IsPlaying()) mySource.Play();
  if (ventDegree > 0) heat.GiveTo(HouseNumber::Instance->HomeAround(object.Position()), -ventDegree);
}

void FanRotator::CloseVent() {
  openFan = false;
  mySource.Stop();
  heat.TakeBack();
}

void FanRotator::Update(float dt) {
  if (!openFan) return;
  rotateObj.Turn(speed * dt);
}

}  // namespace home
