/*
 * Runs one dog as a state machine. `dogControl` says what it is doing, and `Update` passes each
 * frame to the routine of that state, which steers the agent and picks a `speed`. That speed is
 * shared: `ShowGait` reads from it the animation, the footsteps and the energy spent. Commands
 * such as `DogCall` or `Sleep` mostly just switch the state and cancel timers that belong to the
 * old one, while delayed steps test the state again when they fire, since it may have changed
 * meanwhile. Hunger falls in every state but death, and the store remembers whether the dog is
 * bought or dead.
 */
#include "home/pets/dog.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/store/key.h"
#include "engine/ui/screens.h"
#include "engine/ui/surface.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/character_info.h"
#include "foundation/hud/warning_tip_manager.h"
#include "home/house/house_number.h"
#include "home/pets/animal_walk_manager.h"
#include "player/player_controller.h"
#include "player/town/item_info.h"
#include "vehicles/car_manager.h"
#include "vehicles/rear_wheel_drive.h"

namespace home {
namespace {

using engine::Key;
using engine::RandomInt;
using engine::RandomValue;

// The dog's own keys, each followed by its object's name.
constexpr Key<float> kDogPosX{"dogPosX"}, kDogPosY{"dogPosY"}, kDogPosZ{"dogPosZ"};
// The strings are the names in the store. With another spelling `Load` would find no saved value
// and keep the needs that the dog already has.
constexpr Key<float> kDogHealth{"doghealth"}, kDogHunger{"doghunger"}, kDogEnergy{"dogenenergy"};
constexpr Key<std::string> kDogName{"dogname"};
constexpr Key<std::string> kDogIsBuyed{"dogisbuyed"};
// One key holds either word, so a dead dog no longer counts as bought and `Load` leaves it hidden.
constexpr std::string_view kBought = "Buyed", kDead = "Dead";

// Needs a second.
constexpr float kWalkTiring = 0.2f, kRunTiring = 0.3f, kCrawlTiring = 0.17f, kSleepResting = 0.4f;
// Unfed, hunger goes from 100 to 1 in 990 seconds, and only then does health fall, from 100 to 0
// in 1000 more: about 33 minutes in all.
constexpr float kHungerFall = 0.1f, kStarving = 0.1f, kHungry = 1;

constexpr float kArrived = 1;  // metres from its point
// It walks on into its bed, to lie down in it rather than beside it.
constexpr float kInBed = 0.3f;
// Metres a second, below which a dog close to its bed counts as held up.
constexpr float kStill = 0.05f;
constexpr float kRunsAfter = 10, kWalksAfter = 5;  // metres behind the player
constexpr float kHearsWithin = 75;
constexpr float kRunBeforeJump = 2, kJumpAgainAfter = 10, kFollowIdleAgainAfter = 10;
constexpr float kWhistleAgainAfter = 1.5f, kWhistleVolume = 0.6f, kStepVolume = 0.15f;
constexpr float kVolumeIndoors = 0, kVolumeOutdoors = 0.3f, kVolumeChange = 0.2f;
// `RandomInt` leaves out its upper end, so a draw from 0 to this gives 0 to 4, the idles that
// `PlayIdle` knows.
constexpr int kIdles = 5;

// English in every language, as the dog's own thoughts are.
constexpr std::string_view kSleepingThought = "The dog is sleeping, I must wait to for it wake up";

engine::Vec3 PlayerPosition() { return player::PlayerController::Instance->playerObj.Position(); }

// The name over its head, small enough not to hide it.
constexpr engine::Vec2 kTagUnits{320, 72};
constexpr engine::Vec2 kTagMetres{0.4f, 0.09f};
constexpr engine::Vec3 kTagPlace{0, 0.78f, 0.1f};
constexpr float kTagSeenWithin = 9;

// Runs among the constructor's initialisers. The copied screen brings the "nameLabel" that the
// next member looks up, so `nameTag` must stay declared before `nameLabel`.
engine::Object& AddNameTag(engine::Object& dog) {
  engine::Object& tag = dog.AddChild("nameTag");
  tag.SetLocalPosition(kTagPlace);
  tag.Add<engine::Surface>(kTagUnits, kTagMetres);
  engine::Screens::Instance->Get("home/dog_name").Copy(tag);
  return tag;
}

}  // namespace

Dog::Dog(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      crawlSpeed(node.Get("crawl", 0.6f)),
      walkSpeed(node.Get("walk", 1.2f)),
      runSpeed(node.Get("run", 3.6f)),
      noDancing(!node.Get("dances", true)),
      agent(object.Require<engine::NavAgent>()),
      animator(object.Require<engine::Animator>()),
      info(object.Add<player::ItemInfo>("", "dog")),
      nameTag(AddNameTag(object)),
      nameLabel(nameTag.Find<engine::Text>("nameLabel")),
      dogWalkDelay(node.Get("step", 0.42f)),
      dogRunDelay(node.Get("run-step", 0.2f)) {
  // `Update` copies the name into `info` every frame; with this room in both, a name of up to 32
  // characters needs no new memory.
  dogName.reserve(32);
  info.showedName.reserve(32);
  mySource.range = 18;
  mySource.volume = kVolumeOutdoors;
  animator.ClipEvent("dig").Listen(*this, &Dog::DigSFX);
  animator.ClipEvent("bark").Listen(*this, &Dog::BarkingSFX);
  animator.ClipEvent("idleDone").Listen(*this, &Dog::IdleCountZero);
  animator.ClipEvent("nextIdle").Listen(*this, &Dog::DogSetIdleAgain);
}

bool Dog::IsBought() const { return kDogIsBuyed.For(object.name).Get() == kBought; }

// Being shown is what records the purchase, as the dog is hidden until then. The test keeps a dead
// dog that is shown again from being stored as bought.
void Dog::OnShow() {
  if (!IsDead()) kDogIsBuyed.For(object.name).Set(kBought);
}

void Dog::Update(float dt) {
  info.showedName = dogName;
  // Taken before the state routines run, so a speed that they choose reaches the agent and the
  // animator in the next frame.
  agent.speed = speed;
  ShowGait(dt);
  health = std::clamp(health, 0.0f, 100.0f);
  hunger = std::clamp(hunger, 0.0f, 100.0f);
  energy = std::clamp(energy, 0.0f, 100.0f);

  if (dogControl == DogControl::Wander) UpdateWander(dt);
  // A separate test rather than an else: a tired dog that `UpdateWander` has just sent to bed is
  // already handled here in the same frame.
  if (dogControl == DogControl::Sleep) {
    UpdateSleep(dt);
  } else {
    // Keeps `sleeping` from outliving the Sleep state, since commands refuse a dog that has it
    // set.
    sleeping = false;
  }
  if (dogControl == DogControl::Follow) UpdateFollow();
  if (dogControl == DogControl::EnterCar) UpdateEnterCar();
  followIdleTimer -= dt;
  if (followIdleTimer <= 0) dogFollowIdle = true;
  jumpTimer -= dt;
  if (jumpTimer <= 0) jump = true;

  whistleTimer -= dt;
  if (whistleTimer <= 0) whistle = true;
  if (whistle && engine::ButtonDown("whistle")) {
    whistle = false;
    whistleTimer = kWhistleAgainAfter;
    foundation::AudioManager::Instance->PlaySound(engine::RandomPick(whistles).Name(), kWhistleVolume);
    DogCall();
  }

  const float target = HouseNumber::Instance->isHome ? kVolumeIndoors : kVolumeOutdoors;
  const float step = kVolumeChange * dt;
  // Moves by one step at most and never past the target: at 0.2 a second, going indoors fades 0.3
  // to 0 in 1.5 seconds.
  mySource.volume += std::clamp(target - mySource.volume, -step, step);

  Starve(dt);
}

void Dog::LateUpdate(float) {
  if (nameLabel.GetText() != dogName) nameLabel.SetText(dogName);
  // Only for one near enough to read it, and square to the view, so that from above it reads as well as from
  // the side rather than lying edge-on across the dog's back.
  const engine::Object& eye = player::PlayerController::Instance->playerCamera.object;
  const bool near = glm::distance(eye.Position(), nameTag.Position()) < kTagSeenWithin;
  if (nameTag.IsActive() != near) nameTag.SetActive(near);
  if (near) nameTag.SetRotation(engine::LookRotation(-eye.Forward(), eye.Up()));
}

void Dog::ShowGait(float dt) {
  // Exact comparison works because `speed` is assigned straight from these fields and never
  // calculated. The gaits need different values in data, or two would show, and tire the dog, at
  // once.
  const bool walking = speed == walkSpeed, running = speed == runSpeed, crawling = speed == crawlSpeed;
  animator.SetBool("walk", walking);
  animator.SetBool("run", running);
  animator.SetBool("crawl", crawling);
  if (walking) energy -= kWalkTiring * dt;
  if (running) energy -= kRunTiring * dt;
  if (crawling) energy -= kCrawlTiring * dt;

  footstepTimer -= dt;
  // `footsteps` is true once the last step has sounded. While the dog walks or runs, the lines
  // below then clear it and time the next one, 0.42 seconds later at a default walk. A crawl is
  // silent.
  if (footstepTimer <= 0 && !footsteps) DogFootsteps();
  if ((walking || running) && footsteps) {
    footsteps = false;
    footstepTimer = walking ? dogWalkDelay : dogRunDelay;
  }
}

void Dog::DogFootsteps() {
  mySource.PlayOneShot(engine::RandomPick(dogWalkClips), kStepVolume);
  footsteps = true;
}

void Dog::UpdateWander(float dt) {
  // The test of `speed` lets this happen once per arrival; otherwise each frame at the point would
  // start another timer. The wait is 5 to 9 seconds.
  if (agent.RemainingDistance() < kArrived && speed != stopSpeed) {
    speed = stopSpeed;
    newWalkPoint = CallAfter(static_cast<float>(RandomInt(5, 10)), &Dog::NewWanderWalkPositions);
    animator.SetInt("idlecount", RandomInt(0, kIdles));
  }
  if (speed == runSpeed) {
    runTimer += dt;
    // From two seconds of running on, each frame has a 0.4 chance to start the count afresh, and
    // otherwise jumps if `jump` is ready. While it is not, the draw is repeated in the next frame.
    if (runTimer >= kRunBeforeJump) {
      if (RandomValue() <= 0.4f) {
        runTimer = 0;
      } else if (jump) {
        animator.SetTrigger("jump");
        jump = false;
        jumpTimer = kJumpAgainAfter;
        runTimer = 0;
      }
    }
  }
  // Only wandering leads to bed through tiredness; a dog that follows goes on at 0 energy.
  if (energy <= 0) {
    Sleep();
    newWalkPoint.Cancel();
    animator.SetInt("idlecount", 0);
  }
}

void Dog::UpdateSleep(float dt) {
  const bool hasBed =
      AnimalWalkManager::Instance->SleepPosition(HouseNumber::Instance->houseNumber).has_value();
  // It lies down in its bed, or as near to it as it gets when something stands in the way.
  const float left = agent.RemainingDistance();
  const bool isStuck = left < kArrived && glm::length(agent.Velocity()) < kStill;
  // With a bed it must come within 0.3 metres, or be stopped within 1. Held up 0.6 metres away it
  // lies down there, but still moving at that distance it goes on.
  if (!sleeping && (left < (hasBed ? kInBed : kArrived) || isStuck)) {
    speed = stopSpeed;
    animator.SetTrigger("sleep");
    sleeping = true;
  }
  if (!sleeping) return;
  energy += kSleepResting * dt;
  // At 0.4 a second, a dog that lay down with 20 energy sleeps for 200 seconds.
  if (energy < 100) return;
  animator.SetTrigger("wakeup");
  // Waits while the waking animation plays. `sleeping` must be cleared before `Wander` is called,
  // which would refuse otherwise.
  dogControl = DogControl::Wait;
  sleeping = false;
  CallAfter(2.5f, &Dog::Wander);
}

void Dog::UpdateFollow() {
  const engine::Vec3 player = PlayerPosition();
  // How far along its way, not through the walls: shut out of the home, it waits by the wall nearest to
  // the player, and once the door opens it goes round through it rather than staying there.
  distance =
      agent.SetDestination(player) ? agent.RemainingDistance() : glm::distance(object.Position(), player);
  // At 12 metres it runs, at 7 it walks, and at 3 it stops and may play an idle, ten seconds apart
  // at least.
  if (distance >= kWalksAfter) {
    speed = distance >= kRunsAfter ? runSpeed : walkSpeed;
    return;
  }
  speed = stopSpeed;
  if (!dogFollowIdle) return;
  PlayIdle(RandomInt(0, kIdles));
  dogFollowIdle = false;
  followIdleTimer = kFollowIdleAgainAfter;
}

void Dog::UpdateEnterCar() {
  vehicles::RearWheelDrive& current = *vehicles::CarManager::Instance->rearWheelDrive;
  if (!current.animalGoPos) return;
  const engine::Vec3 entry = current.animalGoPos->Position();
  distance = glm::distance(object.Position(), entry);
  if (distance >= kArrived) {
    agent.SetDestination(entry);
    // `kWalksAfter` is the limit for running here, unlike in `UpdateFollow`: at 6 metres from the
    // car it runs, at 3 it walks.
    speed = distance >= kWalksAfter ? runSpeed : walkSpeed;
    return;
  }
  // `speed` is still a gait only in the frame of arrival, so the idle is drawn once and not on
  // every frame of waiting for the door.
  if (speed != stopSpeed) PlayIdle(RandomInt(0, kIdles));
  speed = stopSpeed;
  const bool doorIsOpen = !current.petBackDoor || current.petBackDoor->GetBool("open");
  if (!doorIsOpen || enteredCar) return;
  // Set before the delay, so that the next frames do not schedule a second entry. The car is
  // remembered too, as the current one may change in that half second.
  enteredCar = true;
  car = current;
  CallAfter(0.5f, &Dog::EnteredCarCompleted);
}

void Dog::EnteredCarCompleted() {
  vehicles::RearWheelDrive* riding = car.Get();
  // The car may be gone, or the dog may have died or been sent elsewhere, during the delay; then
  // the entry is called off.
  if (!riding || dogControl != DogControl::EnterCar) {
    enteredCar = false;
    return;
  }
  // The agent is switched off before the dog is moved, or it would go on steering it along the
  // ground. Without its colliders the dog does not push against the car that carries it.
  agent.ResetPath();
  agent.SetEnabled(false);
  object.ForEachBelow<engine::Collider>([](engine::Collider& solid) { solid.SetEnabled(false); });
  object.SetParent(riding->object);
  const engine::Object& seat = riding->animalenterposition ? *riding->animalenterposition : riding->object;
  object.SetPosition(seat.Position());
  object.SetRotation(seat.Rotation());
  dogControl = DogControl::Wait;
}

void Dog::ExitCar() {
  vehicles::RearWheelDrive* riding = car.Get();
  if (!enteredCar || !riding || !riding->petBackDoor || !riding->petBackDoor->GetBool("open")) return;
  CallAfter(0.5f, &Dog::ExitCarCompleted);
}

// Two calls of `ExitCar` within the delay do no harm: the first to complete clears `enteredCar`,
// and the second stops at the test.
void Dog::ExitCarCompleted() {
  vehicles::RearWheelDrive* riding = car.Get();
  if (!enteredCar || !riding) return;
  // It becomes the car's sibling, so the car's object must itself have a parent.
  object.SetParent(*riding->object.Parent());
  const engine::Vec3 out = riding->animalGoPos ? riding->animalGoPos->Position() : riding->object.Position();
  object.SetPosition(out);
  object.SetRotation(engine::LookRotation(riding->object.Right()));
  object.ForEachBelow<engine::Collider>([](engine::Collider& solid) { solid.SetEnabled(true); });
  agent.SetEnabled(true);
  // Needs the agent enabled again, and tells it where the dog now is, so that following starts
  // from beside the car.
  agent.Warp(out);
  enteredCar = false;
  car = nullptr;
  dogControl = DogControl::Follow;
}

void Dog::Starve(float dt) {
  // Health stays at 0 after death, so without this `Die` would run again every frame.
  if (IsDead()) return;
  hunger -= kHungerFall * dt;
  if (hunger <= kHungry) health -= kStarving * dt;
  if (health <= 0) Die();
}

void Dog::Die() {
  dogControl = DogControl::Dead;
  sleeping = false;
  speed = stopSpeed;
  agent.ResetPath();
  newWalkPoint.Cancel();
  noCrawl.Cancel();
  animator.SetTrigger("sleep");
  // Stored at once, because `Save` does not write this key.
  kDogIsBuyed.For(object.name).Set(kDead);
}

void Dog::Wander() {
  if (dogControl == DogControl::Dance) return;
  if (sleeping || IsDead()) return foundation::Think(kSleepingThought);
  dogControl = DogControl::Wander;
  DrawGait();
  const auto& points = AnimalWalkManager::Instance->WalkPositions(HouseNumber::Instance->houseNumber);
  // May draw the point it went to last; only `NewWanderWalkPositions` rules that out.
  _randCount = RandomInt(0, static_cast<int>(points.size()));
  agent.SetDestination(points[_randCount]);
}

void Dog::NewWanderWalkPositions() {
  // The timer may fire after a command has given the dog something else to do.
  if (dogControl != DogControl::Wander) return;
  animator.SetInt("idlecount", 0);
  const auto& points = AnimalWalkManager::Instance->WalkPositions(HouseNumber::Instance->houseNumber);
  // Every home has two points at least, which its data is refused without.
  const int last = _randCount;
  while (_randCount == last) _randCount = RandomInt(0, static_cast<int>(points.size()));
  DrawGait();
  agent.SetDestination(points[_randCount]);
}

void Dog::DrawGait() {
  // A timer left from an earlier crawl would cut a new one short.
  noCrawl.Cancel();
  // Draws 0, 1 or 2, so each gait has one chance in three. A crawl lasts 8 to 12 seconds at most.
  switch (RandomInt(0, 3)) {
    case 0:
      speed = crawlSpeed;
      noCrawl = CallAfter(static_cast<float>(RandomInt(8, 13)), &Dog::NoCrawlSpeed);
      break;
    case 1:
      speed = walkSpeed;
      break;
    default:
      speed = runSpeed;
  }
}

void Dog::NoCrawlSpeed() {
  // A dog that has arrived meanwhile stands at speed 0, and must not be set going in the middle of
  // its idle.
  if (speed == crawlSpeed) speed = RandomValue() > 0.5f ? runSpeed : walkSpeed;
}

void Dog::Sleep() {
  if (sleeping || IsDead() || dogControl == DogControl::Dance) return;
  // A walk that was still to come would take it out of bed.
  newWalkPoint.Cancel();
  noCrawl.Cancel();
  if (const auto bed = AnimalWalkManager::Instance->SleepPosition(HouseNumber::Instance->houseNumber)) {
    agent.SetDestination(*bed);
  } else {
    // Without a bed it drops its path and lies down where it is.
    agent.ResetPath();
  }
  dogControl = DogControl::Sleep;
  // Runs to bed four times in ten. `UpdateSleep` stops it there.
  speed = RandomValue() > 0.6f ? runSpeed : walkSpeed;
}

void Dog::DogCall() {
  if (dogControl == DogControl::Dance || enteredCar) return;
  if (sleeping || IsDead()) return foundation::Think(kSleepingThought);
  if (glm::distance(object.Position(), PlayerPosition()) > kHearsWithin) {
    return foundation::Think("I guess it doesn't hear me");
  }
  // Setting the state is enough: `UpdateFollow` finds the way and the speed from the next frame
  // on.
  dogControl = DogControl::Follow;
  newWalkPoint.Cancel();
  noCrawl.Cancel();
  animator.SetInt("idlecount", 0);
}

void Dog::DogDance() {
  if (noDancing) return foundation::Warn("This dog can't dance", 1.5f);
  if (sleeping || IsDead() || dogControl == DogControl::Dance) return;
  newWalkPoint.Cancel();
  noCrawl.Cancel();
  dogControl = DogControl::Dance;
  speed = stopSpeed;
  animator.SetTrigger("dance");
  CallAfter(engine::RandomFloat(4, 8), [this] {
    // Death can end the dance early, and a dead dog must not get up to follow.
    if (dogControl != DogControl::Dance) return;
    animator.SetTrigger("idle");
    dogControl = DogControl::Follow;
  });
}

void Dog::EnterCar() {
  if (sleeping) return foundation::Think(kSleepingThought);
  if (dogControl == DogControl::Dance || IsDead() || enteredCar) return;
  newWalkPoint.Cancel();
  noCrawl.Cancel();
  // The car is looked up anew each frame in `UpdateEnterCar`, so the dog changes course if the
  // player takes another one.
  dogControl = DogControl::EnterCar;
}

void Dog::PlayIdle(int idle) {
  animator.SetInt("idlecount", idle);
  runTimer = 0;
}

void Dog::DigSFX() { mySource.PlayOneShot(digging, 1); }

void Dog::BarkingSFX() { mySource.PlayOneShot(engine::RandomPick(barking), 1); }

void Dog::IdleCountZero() {
  animator.SetInt("idlecount", 0);
  // An idle that ends also restarts the count of running time that leads to a jump.
  runTimer = 0;
}

void Dog::DogSetIdleAgain() { animator.SetInt("idlecount", RandomInt(0, kIdles)); }

void Dog::Save() const {
  // One that rides in a car is kept beside it, where it would get out, and not inside it.
  const vehicles::RearWheelDrive* riding = car.Get();
  const engine::Vec3 position =
      enteredCar && riding && riding->animalGoPos ? riding->animalGoPos->Position() : object.Position();
  const std::string& name = object.name;
  kDogPosX.For(name).Set(position.x);
  kDogPosY.For(name).Set(position.y);
  kDogPosZ.For(name).Set(position.z);
  kDogHealth.For(name).Set(health);
  kDogHunger.For(name).Set(hunger);
  kDogEnergy.For(name).Set(energy);
  kDogName.For(name).Set(dogName);
}

void Dog::Load() {
  if (!IsBought()) return;
  const std::string& name = object.name;
  const engine::Vec3 position(kDogPosX.For(name).Get(), kDogPosY.For(name).Get(), kDogPosZ.For(name).Get());
  // The dog is placed before it is shown, so that it does not appear at its old spot, and the
  // agent is warped to the same place afterwards.
  object.SetPosition(position);
  object.SetActive(true);
  agent.Warp(position);
  health = kDogHealth.For(name).GetOr(health);
  hunger = kDogHunger.For(name).GetOr(hunger);
  energy = kDogEnergy.For(name).GetOr(energy);
  dogName = kDogName.For(name).Get();
  // What it was doing is not saved, so it wanders after a load, even if it had been asleep or in a
  // car.
  Wander();
}

}  // namespace home
