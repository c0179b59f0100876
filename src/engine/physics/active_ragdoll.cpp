#include "engine/physics/active_ragdoll.h"

#include <algorithm>
#include <cmath>

#include "engine/data/data_node.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/ragdoll.h"

namespace engine {
namespace {

constexpr Named<ActiveRagdoll::Role> kRoles[] = {{"trunk", ActiveRagdoll::Role::trunk},
                                                 {"leg", ActiveRagdoll::Role::leg},
                                                 {"arm", ActiveRagdoll::Role::arm},
                                                 {"hand", ActiveRagdoll::Role::hand}};

/// The trunk's joint to the world turns about X, which Bullet follows all the way round, so X is put on up.
const Quat kUprightAxes = glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1));
/// A limit of the trunk's joint, or of its slide, that is below its other one leaves that way free.
constexpr Vec3 kFreeLow{1};
constexpr Vec3 kFreeHigh{-1};
/// The most that the trunk is asked to turn in one step, so that Bullet never takes the long way round.
constexpr float kTurnAStep = 60;
/// Below this share of a push, the stick is at rest.
constexpr float kDeadPush = 0.1f;

/// How far each limb may turn about its axes (X swings it ahead and back, Z out to the side), in degrees.
struct Limits {
  Vec3 lowest, highest;
};
Limits LimitsOf(ActiveRagdoll::Role role) {
  switch (role) {
    case ActiveRagdoll::Role::leg:
      return {{-70, -5, -25}, {70, 5, 25}};
    case ActiveRagdoll::Role::arm:
      return {{-160, -30, -80}, {60, 30, 80}};
    default:
      return {Vec3(0), Vec3(0)};
  }
}

/// Which side a limb is on, seen from behind: -1 on the left, 1 on the right.
float SideOf(const Object& part, const Object& trunk) {
  return trunk.ToLocal(part.Position()).x < 0 ? -1 : 1;
}

}  // namespace

bool ContactSensor::IsTouching() const { return Touched() != nullptr; }

Object* ContactSensor::Touched() const {
  for (const Ref<Object>& other : touching) {
    if (Object* found = other.Get()) return found;
  }
  return nullptr;
}

void ContactSensor::OnContactBegin(Object& other) {
  auto free = std::ranges::find_if(touching, [](const Ref<Object>& slot) { return !slot; });
  // With every slot taken, the newest takes the place of the first.
  *(free == touching.end() ? touching.begin() : free) = Ref<Object>(other);
  touched.Raise(other);
}

void ContactSensor::OnContactEnd(Object& other) {
  for (Ref<Object>& slot : touching) {
    if (slot == &other) slot = {};
  }
}

std::vector<ActiveRagdoll::Limb> ActiveRagdoll::ReadLimbs(const DataNode& node) {
  std::vector<Limb> limbs;
  for (const DataNode& child : node.children) {
    child.ExpectKind("limb");
    if (child.children.size() != 1) child.Fail("needs one shape");
    Limb limb{child.Text("part"), child.Text("hangs-from", ""), ReadLimbShape(child.children[0]),
              child.Get("mass", 2.0f), child.Choice("role", kRoles, Role::trunk)};
    if (limb.mass <= 0) child.Fail("mass", "must be more than 0");
    const bool isFirst = limbs.empty();
    if (isFirst != (limb.role == Role::trunk)) child.Fail("role", "the first limb alone is the trunk");
    if (isFirst != limb.hangsFrom.empty()) child.Fail("only the trunk hangs from nothing");
    if (!isFirst &&
        std::ranges::none_of(limbs, [&](const Limb& above) { return above.part == limb.hangsFrom; }))
      child.Fail("hangs-from", "names no limb before it");
    limbs.push_back(std::move(limb));
  }
  if (limbs.empty()) node.Fail("needs limbs");
  return limbs;
}

ActiveRagdoll::Tuning ActiveRagdoll::ReadTuning(const DataNode& node) {
  Tuning tuning;
  const auto read = [&](std::string_view name, float& value) {
    value = node.Get(name, value);
    if (!(value >= 0)) node.Fail(name, "must be 0 or more");
  };
  read("speed", tuning.speed);
  read("force", tuning.force);
  read("air-share", tuning.airShare);
  read("jump-speed", tuning.jumpSpeed);
  read("upright-stiffness", tuning.uprightStiffness);
  read("upright-damping", tuning.uprightDamping);
  read("turn-stiffness", tuning.turnStiffness);
  read("limb-stiffness", tuning.limbStiffness);
  read("limb-damping", tuning.limbDamping);
  read("stride", tuning.stride);
  read("strides-per-metre", tuning.stridesPerMetre);
  tuning.reach = node.Get("reach", tuning.reach);
  return tuning;
}

ActiveRagdoll::ActiveRagdoll(Object& figure, std::vector<Limb> limbs, std::string layer, Tuning tuning)
    : Component(figure), limbs(std::move(limbs)), layer(std::move(layer)), tuning(tuning) {
  for (const Limb& limb : this->limbs) parts.push_back(&figure.Find(limb.part));
}

ActiveRagdoll::ActiveRagdoll(Object& figure, std::vector<Limb> limbs, std::string layer)
    : ActiveRagdoll(figure, std::move(limbs), std::move(layer), Tuning{}) {}

ActiveRagdoll::ActiveRagdoll(Object& figure, const DataNode& node)
    : ActiveRagdoll(figure, ReadLimbs(node), node.Text("layer"), ReadTuning(node)) {}

void ActiveRagdoll::OnCreate() {
  // The limbs' places on one another as the figure was made: what their springs pull them back to.
  std::vector<Pose> made;
  for (Object* part : parts) made.push_back(part->GetPose());
  // Each limb is moved by its own body, which it could not be while it hung in the tree of another.
  for (Object* part : parts) part->SetParent(object);
  for (std::size_t i = 0; i < limbs.size(); ++i) {
    Object& part = *parts[i];
    part.SetLayer(layer);
    part.Add<Collider>(limbs[i].shape);
    bodies.push_back(&part.Add<Body>(limbs[i].mass));
    ContactSensor& sensor = part.Add<ContactSensor>();
    const Role role = limbs[i].role;
    if (role == Role::trunk) {
      const Joint::Free upright{
          .lowest = kFreeLow,
          .highest = kFreeHigh,
          .lowestAngles = kFreeLow,
          .highestAngles = kFreeHigh,
          .stiffness = {tuning.turnStiffness, tuning.uprightStiffness, tuning.uprightStiffness},
          .damping = {tuning.uprightDamping, tuning.uprightDamping, tuning.uprightDamping},
          .axes = kUprightAxes};
      Joint& joint = part.Add<Joint>(upright);
      joint.restOnConnected = Pose{part.Position(), Quat(1, 0, 0, 0)};
      joint.friction = 0;
      joints.push_back(&joint);
      sensor.touched.Listen(*this, &ActiveRagdoll::OnTrunkTouched);
      facing = glm::degrees(std::atan2(part.Forward().x, part.Forward().z));
      continue;
    }
    const auto above = std::ranges::find(limbs, limbs[i].hangsFrom, &Limb::part) - limbs.begin();
    const Limits limits = LimitsOf(role);
    const float stiffness = role == Role::hand ? 0 : tuning.limbStiffness;
    Joint& joint = part.Add<Joint>(Joint::Free{.lowestAngles = limits.lowest,
                                               .highestAngles = limits.highest,
                                               .stiffness = Vec3(stiffness),
                                               .damping = Vec3(tuning.limbDamping)},
                                   bodies[above]);
    const Pose& on = made[above];
    const Quat toAbove = glm::inverse(on.rotation);
    joint.restOnConnected = Pose{toAbove * (made[i].position - on.position), toAbove * made[i].rotation};
    joints.push_back(&joint);
    if (role == Role::leg) feet.push_back(&sensor);
    if (role == Role::hand) {
      // Held to nothing until it takes hold.
      Joint& grip = part.Add<Joint>(
          Joint::Free{.lowestAngles = kFreeLow, .highestAngles = kFreeHigh, .stiffness = Vec3(0)});
      grip.friction = 0;
      grip.SetEnabled(false);
      hands.push_back({&grip, &sensor});
    }
  }
}

bool ActiveRagdoll::IsGrounded() const {
  return std::ranges::any_of(feet, [](const ContactSensor* foot) { return foot->IsTouching(); });
}

bool ActiveRagdoll::IsHolding() const {
  return std::ranges::any_of(hands, [](const Hand& hand) { return hand.grip->IsEnabled(); });
}

void ActiveRagdoll::FixedUpdate(float dt) {
  const Controls asked = playerControl ? controls : Controls{};
  Walk(asked);
  Stride(asked, dt);
  Grab(asked.grab);
}

void ActiveRagdoll::Update(float) {
  // A jump waits here until it is taken, whenever in the frame it was asked for.
  if (!std::exchange(controls.jump, false) || !playerControl || !IsGrounded()) return;
  for (Body* body : bodies) {
    const Vec3 velocity = body->Velocity();
    body->SetVelocity({velocity.x, std::max(velocity.y, 0.0f) + tuning.jumpSpeed, velocity.z});
  }
  jumped.Raise();
}

// The trunk's motor pushes it along the ground, toward the stick's way, as hard as its feet let it; in the
// air it only steers a little, so that a blow carries it off.
void ActiveRagdoll::Walk(const Controls& asked) {
  Vec3 move{asked.move.x, 0, asked.move.z};
  const float push = std::min(glm::length(move), 1.0f);
  if (push > kDeadPush) {
    move = glm::normalize(move) * push;
    facing = glm::degrees(std::atan2(move.x, move.z));
  } else {
    move = Vec3(0);
  }
  const bool grounded = IsGrounded();
  const float force = grounded ? tuning.force : (push > kDeadPush ? tuning.force * tuning.airShare : 0);
  Joint& upright = *joints.front();
  const Vec3 along = glm::inverse(Root().Rotation() * kUprightAxes) * (move * tuning.speed);
  upright.SetLinearMotor({0, along.y, along.z}, {0, force, force});
  const float turned = upright.Angles().x;
  upright.SetRestAngles({turned + std::clamp(DeltaAngle(turned, facing), -kTurnAStep, kTurnAStep), 0, 0});
}

// The legs stride as far as the trunk goes, and the arms swing against them, or reach ahead to take hold.
void ActiveRagdoll::Stride(const Controls& asked, float dt) {
  const Vec3 velocity = bodies.front()->Velocity();
  const float speed = glm::length(Vec2(velocity.x, velocity.z));
  const float before = stridePhase;
  if (IsGrounded()) stridePhase += speed * tuning.stridesPerMetre * glm::pi<float>() * dt;
  if (std::floor(before / glm::pi<float>()) != std::floor(stridePhase / glm::pi<float>())) stepped.Raise();
  stridePhase = std::fmod(stridePhase, 2 * glm::pi<float>());
  const float swing =
      tuning.stride * std::sin(stridePhase) * std::min(speed / std::max(tuning.speed, 0.1f), 1.0f);
  const Object& trunk = Root();
  for (std::size_t i = 1; i < limbs.size(); ++i) {
    const float side = SideOf(*parts[i], trunk);
    if (limbs[i].role == Role::leg) joints[i]->SetRestAngles({swing * side, 0, 0});
    if (limbs[i].role == Role::arm) {
      joints[i]->SetRestAngles(asked.grab ? Vec3(tuning.reach, 0, 0) : Vec3(-swing * side * 0.8f, 0, 0));
    }
  }
}

void ActiveRagdoll::Grab(bool value) {
  for (Hand& hand : hands) {
    if (!value) {
      if (hand.grip->IsEnabled()) hand.grip->SetEnabled(false);
      continue;
    }
    if (hand.grip->IsEnabled()) continue;
    Object* other = hand.sensor->Touched();
    if (!other) continue;
    // What has no body is held as part of the world.
    hand.grip->Reconnect(other->GetAbove<Body>());
    hand.grip->SetEnabled(true);
    gripped.Raise();
  }
}

void ActiveRagdoll::OnTrunkTouched(Object&) {
  const Vec3 velocity = bodies.front()->Velocity();
  bumped.Raise(glm::length(velocity));
}

FollowCamera::FollowCamera(Object& object, Object& target) : Component(object), target(target) {}

void FollowCamera::Look(Vec2 degrees) {
  yaw = WrapAngle(yaw + degrees.x);
  pitch = std::clamp(pitch + degrees.y, lowestPitch, highestPitch);
}

Vec3 FollowCamera::Wanted() const {
  const Object* followed = target.Get();
  if (!followed) return object.Position();
  const Quat turn = glm::angleAxis(glm::radians(yaw), kUp) * glm::angleAxis(glm::radians(pitch), kRight);
  return followed->Position() + kUp * height - turn * kForward * distance;
}

Vec3 FollowCamera::Ahead() const { return glm::angleAxis(glm::radians(yaw), kUp) * kForward; }

void FollowCamera::LateUpdate(float dt) {
  const Object* followed = target.Get();
  if (!followed) return;
  object.SetPosition(Lerp(object.Position(), Wanted(), 1 - std::exp(-sharpness * dt)));
  object.LookAt(followed->Position() + kUp * height);
}

}  // namespace engine
