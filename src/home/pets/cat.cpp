#include "home/pets/cat.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "home/house/house_number.h"
#include "home/pets/cat_manager.h"
#include "player/items/parts.h"

namespace home {
namespace {

constexpr float kArrived = 0.5f;              // metres from its spot
constexpr int kLeastWait = 2, kMostWait = 4;  // whole seconds at a spot
constexpr int kIdles = 3;                     // stand, sit, sleep
constexpr float kMeowChance = 0.25f;
constexpr float kMeowVolume = 0.5f;
constexpr float kHandedAgainSeconds = 0.5f;
constexpr float kRbTrueSeconds = 1;
constexpr float kFloorBelow = 4;  // metres that it looks down for a floor, when put down or thrown
constexpr float kVoiceRange = 10;

const CatManager::Speeds& Tuning() { return CatManager::Instance->speeds; }

}  // namespace

int AnotherSpot(int count, int last) {
  const bool hasLast = last >= 0 && last < count;
  const int index = engine::RandomInt(0, hasLast ? count - 1 : count);
  return hasLast && index >= last ? index + 1 : index;
}

Cat::Cat(engine::Object& object)
    : Component(object),
      agent(object.Add<engine::NavAgent>(CatManager::Instance->catSize)),
      rb(object.Require<player::Parts>().body),
      animator(object.Require<engine::Animator>()),
      catSource(object.AddChild("Voice").Add<engine::AudioSource>()),
      walkSpeed(Tuning().walkSpeed),
      runSpeed(Tuning().runSpeed),
      stopSpeed(Tuning().stopSpeed),
      speed(stopSpeed) {
  // It walks only once it is somewhere to walk: it may be made in the hand, or on a shop's perch.
  agent.SetEnabled(false);
  object.Require<player::Parts>().restingLayer = "CatLayer";
  object.SetLayer("CatLayer");
  catSource.range = kVoiceRange;
}

void Cat::Start() {
  hasStarted = true;
  // One that the load has put back walks on from where it was.
  if (catEnum == CatEnums::IDLE) NoHanded();
}

void Cat::Handed(bool spawnedCat) {
  newRand.Cancel();
  agent.SetEnabled(false);
  catEnum = CatEnums::HAND;
  speed = stopSpeed;
  animator.SetInt("idlecount", 0);
  if (spawnedCat) handedAgain = CallAfter(kHandedAgainSeconds, [this] { Handed(false); });
}

void Cat::NoHanded() {
  handedAgain.Cancel();
  StandOnTheFloor();
  agent.SetEnabled(true);
  catEnum = CatEnums::IDLE;
  ChoosePoint();
  rb.SetKinematic(true);
  rbTrue = CallAfter(kRbTrueSeconds, [this] { rb.SetKinematic(true); });
}

void Cat::StandOnTheFloor() {
  // Neither itself nor another cat nor what is in flight is a floor.
  static const engine::LayerMask kFloors =
      engine::LayerMask::AllBut({"Player", "Hand", "Buildable", "Object", "CatLayer"});
  const engine::Ray down{object.Position() + engine::kUp * 0.1f, -engine::kUp};
  if (const auto floor = engine::Physics::Of(object).Raycast(down, kFloorBelow, kFloors))
    object.SetPosition(floor->point);
}

void Cat::ChoosePoint() {
  const auto points = CatManager::Instance->PointsOf(HouseNumber::Instance->houseNumber);
  if (!points.empty()) HeadFor(engine::RandomInt(0, static_cast<int>(points.size())));
  DrawSpeed();
}

void Cat::NewRand() {
  const auto points = CatManager::Instance->PointsOf(HouseNumber::Instance->houseNumber);
  const int count = static_cast<int>(points.size());
  if (count > 1) HeadFor(AnotherSpot(count, randCount));
  DrawSpeed();
}

void Cat::HeadFor(int index) {
  randCount = index;
  catPos = CatManager::Instance->PointsOf(HouseNumber::Instance->houseNumber)[index];
  agent.SetDestination(catPos);
  // Where the spot lies off its ground, it heads for the nearest place that it can reach.
  if (const auto reachable = agent.Destination()) catPos = *reachable;
}

void Cat::DrawSpeed() { speed = engine::RandomValue() > 0.4f ? walkSpeed : runSpeed; }

void Cat::Update(float) {
  _dist = glm::distance(object.Position(), catPos);
  // Without ground under it, such as outdoors or where none was baked, it waits.
  const float going = agent.IsOnGround() ? speed : stopSpeed;
  agent.speed = going;
  animator.SetBool("run", going == runSpeed && going != stopSpeed);
  animator.SetBool("walk", going == walkSpeed && going != stopSpeed);
  if (catEnum != CatEnums::IDLE || _dist >= kArrived || speed == stopSpeed) return;
  speed = stopSpeed;
  newRand =
      CallAfter(static_cast<float>(engine::RandomInt(kLeastWait, kMostWait + 1)), [this] { NewRand(); });
  animator.SetInt("idlecount", engine::RandomInt(0, kIdles));
  if (engine::RandomValue() > 1 - kMeowChance) Meaov();
}

void Cat::Meaov() {
  const auto& meows = CatManager::Instance->catMeows;
  if (!meows.empty()) catSource.PlayOneShot(engine::RandomPick(meows), kMeowVolume);
}

}  // namespace home
