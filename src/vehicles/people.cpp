/*
 * Moves a walker between fixed points and turns them into a limp body when a car hits them. Start
 * warps the walker to a random point and ends in GetBackNormal, which picks the point to walk to.
 * From then on Update compares the agent's remaining distance, chooses walking or standing speed,
 * and counts down to the next walk and the next footstep. OnContactPoint leads to HitPeople, whose
 * Dead state holds off new targets until GetBackNormal sets Idle again. The random draws come from
 * the walker's own OwnChance.
 */
#include "vehicles/people.h"

#include <algorithm>
#include <bit>

#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/data/data_files.h"
#include "engine/physics/body.h"
#include "vehicles/rear_wheel_drive.h"

namespace vehicles {
namespace {

/// What hits someone slower than this only bumps them.
constexpr float kKnockDownSpeed = 10;  // km/h
constexpr float kFootstepVolume = 0.6f;
constexpr float kFootstepFade = 0.25f;  // volume a second
// How a blow throws the body, for each metre a second of what hit it: most of that speed is taken along, a
// little of it upward, and the limb that was hit takes a kick that turns the body about it.
constexpr float kCarried = 0.55f;
constexpr float kLifted = 0.12f;
constexpr float kKick = 3;            // newton seconds
constexpr float kHighestLift = 2.5f;  // m/s

// The limbs are read from the data on the first call and shared by every walker after that.
const std::vector<engine::Ragdoll::Limb>& PeopleLimbs() {
  static const std::vector<engine::Ragdoll::Limb> limbs =
      engine::Ragdoll::ReadLimbs(engine::LoadData("tuning/people.xml").Child("ragdoll"));
  return limbs;
}

/// Another index than the current one.
int OtherIndex(OwnChance& chance, int current, std::size_t count) {
  // With three points and a current index of 1, a drawn 1 is thrown away, so 0 and 2 are equally
  // likely.
  int drawn = current;
  while (drawn == current) drawn = chance.Int(0, static_cast<int>(count));
  return drawn;
}

}  // namespace

// The seed comes from the bits of x and z, so the same place gives the same sequence in each run.
// The + 1 keeps the two halves from cancelling out under the xor where x equals z.
OwnChance::OwnChance(engine::Vec3 place)
    : state(engine::Scramble(std::bit_cast<std::uint32_t>(place.x)) ^
            engine::Scramble(std::bit_cast<std::uint32_t>(place.z) + 1)) {}

int OwnChance::Int(int from, int below) {
  // An empty range gives `from` without advancing the state. Pick on an empty list would therefore
  // still index element 0, so its lists must have something in them.
  if (below <= from) return from;
  state += 0x9e3779b97f4a7c15;
  return from + static_cast<int>(engine::Scramble(state) % static_cast<std::uint64_t>(below - from));
}

float OwnChance::Float(float from, float to) {
  state += 0x9e3779b97f4a7c15;
  // The top 53 bits fit a double exactly and give 0 up to just below 1. The cast to float can
  // round that up to 1, which is how `to` itself can come out.
  const double unit = static_cast<double>(engine::Scramble(state) >> 11) / static_cast<double>(1ull << 53);
  return from + static_cast<float>(unit) * (to - from);
}

std::vector<engine::Vec3> ReadWalkPoints(const engine::Object& walker, const engine::DataNode& node) {
  std::vector<engine::Vec3> points;
  for (const engine::DataNode& child : node.children) {
    child.ExpectKind("walk");
    points.push_back(walker.ToWorld(child.Get<engine::Vec3>("at")));
  }
  if (points.size() < 2) node.Fail("needs two <walk> points or more to walk between");
  return points;
}

People::People(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      peopleWalkingPositions(ReadWalkPoints(object, node)),
      walkSpeed(node.Get("walk-speed", 1.3f)),
      stopSpeed(node.Get("stop-speed", 0.0f)),
      walkSfxDelay(node.Get("walk-sfx-delay", 0.5f)),
      myAgent(object.Require<engine::NavAgent>()),
      anim(object.Find("Figure").Require<engine::Animator>()),
      ragdoll(object.Find("Figure").Add<engine::Ragdoll>(PeopleLimbs())),
      m_collider(object.Require<engine::Collider>()),
      mySource(object.Require<engine::AudioSource>()) {
  for (const std::string& family : node.Get("clips", std::vector<std::string>{"stepConcrete"})) {
    for (const engine::Sound& clip : engine::Sound::Family(family)) walkingClips.push_back(clip);
  }
  if (walkingClips.empty()) node.Fail("clips", "names no sounds");
  // Update tells walking from standing by comparing speed with walkSpeed, so with equal speeds a
  // standing walker would count as walking.
  if (walkSpeed <= stopSpeed) node.Fail("walk-speed", "must be more than the stop-speed");
  // A delay of 0 would never be counted down in Update, and walkSfx would stay false after the
  // first footstep.
  if (walkSfxDelay <= 0) node.Fail("walk-sfx-delay", "must be more than 0");
  if (!m_collider.IsTrigger()) node.Fail("needs a trigger on its object, which what runs into it meets");
}

void People::Start() {
  idleValue = RandomIdle();
  randomWalkValue = chance.Int(0, static_cast<int>(peopleWalkingPositions.size()));
  myAgent.SetDestination(peopleWalkingPositions[randomWalkValue]);
  // The limbs wait in the figure, without bodies, until a fall; the trigger stands for the whole person.
  myAgent.Warp(chance.Pick(peopleWalkingPositions));
  GetBackNormal();
}

void People::GetBackNormal() {
  anim.SetEnabled(true);
  ragdoll.GetUp();
  m_collider.SetEnabled(true);
  myAgent.SetEnabled(true);
  // Must come before NewWalkingPosition, which does nothing for the Dead.
  peopleEnum = PeopleEnum::Idle;
  NewWalkingPosition();
}

void People::NewWalkingPosition() {
  if (peopleEnum == PeopleEnum::Dead) return;
  randomWalkValue = OtherIndex(chance, randomWalkValue, peopleWalkingPositions.size());
  myAgent.SetDestination(peopleWalkingPositions[randomWalkValue]);
  idleValue = RandomIdle();
}

void People::ChangeIdleAnimation() {
  // Half of the calls draw, and a draw may give the same pose again, so about one call in three
  // changes it.
  if (chance.Float(0, 1) < 0.5f) idleValue = RandomIdle();
}

void People::Update(float dt) {
  // The agent and the animator get the speed chosen in the frame before; what is chosen below
  // reaches them in the next one.
  myAgent.speed = speed;
  const bool isWalking = speed == walkSpeed;
  anim.SetBool("walk", isWalking);
  if (!isWalking) anim.SetInt("idlevalue", idleValue);

  if (peopleEnum == PeopleEnum::Idle) {
    if (myAgent.RemainingDistance() >= 1) {
      speed = walkSpeed;
    } else if (speed != stopSpeed) {
      speed = stopSpeed;
      untilNewWalkingPosition = chance.Float(5, 30);
    }
    if (speed == walkSpeed && walkSfx) {
      walkSfx = false;
      untilWalkSfx = walkSfxDelay;
      // Footsteps that nobody is near enough to hear are left out: they would only take a voice.
      if (engine::Audio::Instance->IsInRange(mySource)) mySource.PlayOneShot(chance.Pick(walkingClips));
    }
  }
  // A timer at 0 or below is off. With 0.02 left and a frame of 0.03 it falls to -0.01, fires
  // once, and is then skipped until it is set again.
  if (untilNewWalkingPosition > 0 && (untilNewWalkingPosition -= dt) <= 0) NewWalkingPosition();
  if (untilWalkSfx > 0 && (untilWalkSfx -= dt) <= 0) openwalksfx();

  mySource.volume =
      engine::MoveTowards(mySource.volume, audioVolumeisEnable ? kFootstepVolume : 0, kFootstepFade * dt);
}

// Whatever body runs into them fast enough knocks them down, by its own speed.
void People::OnContactPoint(engine::Object& other, engine::Vec3 point) {
  if (peopleEnum == PeopleEnum::Dead) return;
  const engine::Body* body = other.GetAbove<engine::Body>();
  // Only a body that belongs to a car, marked by its CarBody, can knock a walker down.
  if (!body || !other.GetAbove<CarBody>()) return;
  const float carSpeed = glm::length(body->Velocity()) * 3.6f;
  if (carSpeed >= kKnockDownSpeed) HitPeople(point - body->object.Position(), carSpeed, point);
}

void People::HitPeople(engine::Vec3 direction, float carSpeed, engine::Vec3 point) {
  anim.SetEnabled(false);
  peopleEnum = PeopleEnum::Dead;

  engine::Vec3 along{direction.x, 0, direction.z};
  // A blow from straight above or below has no level direction to normalize, so the walker is
  // thrown backwards instead.
  along = glm::length(along) > 0.001f ? glm::normalize(along) : -object.Forward();
  const float metresASecond = carSpeed / 3.6f;
  // At 36 km/h, which is 10 m/s, the walker's own velocity gains 5.5 m/s along the blow and 1.2
  // m/s upward, and the limb gets a kick of 30. The lift reaches its cap at 75 km/h. The agent's
  // velocity is read here, before the agent is disabled below.
  const engine::Vec3 thrown = myAgent.Velocity() + along * (metresASecond * kCarried) +
                              engine::kUp * std::min(metresASecond * kLifted, kHighestLift);
  ragdoll.Fall(thrown, along * (metresASecond * kKick), point);

  m_collider.SetEnabled(false);
  myAgent.SetEnabled(false);
}

}  // namespace vehicles
