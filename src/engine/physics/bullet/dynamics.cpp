#include "engine/physics/bullet/dynamics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/axles.h"
#include "engine/physics/bullet/link.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float kLongestSliceTravel = 0.04f;
constexpr int kMostSlices = 8;
constexpr float kContactReach = 0.01f;
constexpr float kTopSpeed = 60;
constexpr float kTopSpin = 30;  // radians a second

// Slower than this a body leans on a sleeper without waking it.
constexpr float kWakingBlowSpeed = 0.5f;
// Slower than this a body is only being eased out of an overlap, which need not wake what it touches.
constexpr float kWakingSpeed = 0.02f;
constexpr float kSecondsToSleep = 0.2f;
// How far a still body may stray: more the longer it has been awake, so that a jammed one gives up.
constexpr float kStillDistance = 0.001f;
constexpr float kJammedDistance = 0.015f;
// An object stays exactly where it was put until its body has gone this far, and returns there if it
// comes to rest no further away.
constexpr float kLeavingDistance = 0.003f;
// What has fallen out of the world sleeps here.
constexpr float kLowestHeight = -500;

float RadiusOf(const Motion& motion) { return motion.proxy->compound->Extent().Extents().length(); }

/// Of its fastest part, or more.
float SpeedOf(const Motion& motion) {
  return motion.rigid.getLinearVelocity().length() +
         motion.rigid.getAngularVelocity().length() * RadiusOf(motion);
}

/// About how far the part of it that moved most has come from that pose.
float DistanceFrom(const btTransform& pose, const Motion& motion) {
  const btTransform& now = motion.proxy->pose;
  const btMatrix3x3 turn = now.getBasis() - pose.getBasis();
  const btVector3 center = motion.CenterOfMass();
  return now(center).distance(pose(center)) +
         std::max({turn[0].length(), turn[1].length(), turn[2].length()}) * RadiusOf(motion);
}

btVector3 Limited(const btVector3& vector, float length) {
  return vector.length2() > length * length ? vector.normalized() * length : vector;
}

void Integrate(Motion& motion, float dt) {
  btRigidBody& rigid = motion.rigid;
  btTransform next;
  rigid.predictIntegratedTransform(dt, next);
  rigid.setWorldTransform(next);
  motion.proxy->pose = next * Translation(-motion.CenterOfMass());

  const float keptSpin = motion.pressures.empty() ? 1 : std::max(0.0f, 1 - motion.rollingDrag * dt);
  rigid.setAngularVelocity(Limited(rigid.getAngularVelocity() * keptSpin, kTopSpin));
  rigid.setLinearVelocity(Limited(rigid.getLinearVelocity(), kTopSpeed));
}

// A body's own move is no news to it. Its place is read at once all the same, so that it is told of the next
// move of what carries it.
void MoveObject(Proxy& proxy, const Pose& pose) {
  proxy.isMovingObject = true;
  proxy.object.SetPose(pose);
  proxy.isMovingObject = false;
  proxy.object.Matrix();
}

}  // namespace

void Dynamics::Wake(Proxy& proxy) {
  if (!proxy.IsDynamic() || !proxy.leaf) return;
  proxy.motion->stillSeconds = 0;
  if (!proxy.motion->awake) Restart(proxy);
}

void Dynamics::WakeTouching(const Proxy& proxy) {
  if (proxy.IsTrigger()) return;
  for (Proxy* other : proxy.touching) {
    if (other->IsDynamic() && !other->motion->awake) Restart(*other);
  }
}

void Dynamics::Restart(Proxy& proxy) {
  Motion& motion = *proxy.motion;
  motion.rigid.setWorldTransform(proxy.pose * Translation(motion.CenterOfMass()));
  motion.Weigh(motion.mass);
  motion.restPose = motion.stillPose = motion.lastPose = proxy.pose;
  motion.awakeSeconds = motion.stillSeconds = motion.travel = 0;
  motion.hasLeft = false;
  if (std::exchange(motion.awake, true)) return;
  awake.push_back(&motion);
  for (const Ref<Component>& component : motion.wakesWith) {
    if (component) component->Wake();
  }
  for (const Link* link : motion.links) {
    Motion* partner = link->PartnerOf(motion);
    if (partner && partner->proxy && partner->proxy->leaf && partner->proxy->IsDynamic() && !partner->awake) {
      Restart(*partner->proxy);
    }
  }
}

void Dynamics::Drop(Motion& motion) {
  if (std::exchange(motion.awake, false)) std::erase(awake, &motion);
  motion.pressures.clear();
  // What it held, or held on to it, is let go.
  for (const Link* link : motion.links) {
    if (Motion* partner = link->PartnerOf(motion); partner && partner->proxy) Wake(*partner->proxy);
  }
}

int Dynamics::BeginStep(float dt) {
  if (awake.empty()) return 0;
  float topSpeed = 0;
  for (Motion* motion : awake) {
    motion->lastPose = motion->proxy->pose;
    topSpeed = std::max(topSpeed, SpeedOf(*motion));
  }
  return std::clamp(static_cast<int>(std::ceil(topSpeed * dt / kLongestSliceTravel)), 1, kMostSlices);
}

// The loops go by index where a body may wake others, which join the end of the list.
void Dynamics::Advance(float dt, std::vector<Proxy*>& moved) {
  for (Motion* motion : awake) {
    btRigidBody& rigid = motion->rigid;
    rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(kGravity) * rigid.getLinearFactor() * dt);
    motion->travel = SpeedOf(*motion) * dt;
  }
  for (Motion* motion : awake) {
    if (motion->axles) motion->axles->Roll(space, dt);
  }
  for (std::size_t i = 0; i < awake.size(); ++i) GatherContacts(*awake[i], dt);
  GatherJoints(dt);
  solver.Solve(awake, constraints, dt);

  for (std::size_t i = 0, count = awake.size(); i < count; ++i) {
    Motion& motion = *awake[i];
    Integrate(motion, dt);
    space.Put(*motion.proxy);
    if (!HasStirred(motion, dt)) continue;
    moved.push_back(motion.proxy);
    if (motion.hasLeft && SpeedOf(motion) > kWakingSpeed) WakeTouching(*motion.proxy);
  }
}

// Contacts are found before they happen, as far ahead as the two can close in, so nothing tunnels.
// Of two bodies that are awake, the faster one finds them.
void Dynamics::GatherContacts(Motion& motion, float dt) {
  const Proxy& body = *motion.proxy;
  space.VisitProxies(Grown(body.Extent(), kContactReach + 2 * motion.travel), [&](Proxy& other) {
    if (other.IsTrigger() || !CanMeet(body, other)) return;
    const bool isAwake = other.motion && other.motion->awake;
    const float otherTravel = isAwake ? other.motion->travel : 0;
    if (isAwake && std::pair(otherTravel, other.id) > std::pair(motion.travel, body.id)) return;
    const bool meets = solver.AddContacts(body, other, kContactReach + motion.travel + otherTravel);
    if (meets && !isAwake && motion.travel > kWakingBlowSpeed * dt) Wake(other);
  });
}

// Each joint is solved once: by its own body, or by the other when its own is not awake.
void Dynamics::GatherJoints(float dt) {
  constraints.clear();
  for (Motion* motion : awake) {
    for (Link* link : motion->links) {
      const Motion* own = link->Own();
      if (own != motion && own && own->awake) continue;
      if (link->Prepare(dt)) constraints.push_back(link->constraint.get());
    }
  }
}

// Bodies held together by joints sleep together, once all of them have been still long enough.
bool Dynamics::MaySleep(const Motion& motion) {
  if (motion.stillSeconds < kSecondsToSleep) return false;
  if (motion.links.empty()) return true;
  // Room for every body that is awake, so that the list grows with them and not with how a figure settles.
  group.reserve(awake.size());
  group.assign(1, &motion);
  for (std::size_t i = 0; i < group.size(); ++i) {
    for (const Link* link : group[i]->links) {
      const Motion* partner = link->PartnerOf(*group[i]);
      if (!partner || !partner->awake || std::ranges::find(group, partner) != group.end()) continue;
      if (partner->stillSeconds < kSecondsToSleep) return false;
      group.push_back(partner);
    }
  }
  return true;
}

bool Dynamics::HasStirred(Motion& motion, float dt) {
  motion.awakeSeconds += dt;
  motion.stillSeconds += dt;
  motion.hasLeft = motion.hasLeft || DistanceFrom(motion.restPose, motion) > kLeavingDistance;
  const float allowed =
      std::min(kStillDistance * (1 + motion.awakeSeconds * motion.awakeSeconds), kJammedDistance);
  if (DistanceFrom(motion.stillPose, motion) <= allowed) return false;
  motion.stillPose = motion.proxy->pose;
  motion.stillSeconds = 0;
  return true;
}

void Dynamics::EndStep(std::vector<Proxy*>& moved) {
  for (Motion* motion : awake) {
    Proxy& proxy = *motion->proxy;
    if (MaySleep(*motion) || proxy.pose.getOrigin().y() < kLowestHeight) {
      PutToSleep(*motion);
      moved.push_back(&proxy);
    }
    if (motion->hasLeft) MoveObject(proxy, FromBullet(proxy.pose));
  }
  std::erase_if(awake, [](const Motion* motion) { return !motion->awake; });
}

void Dynamics::PutToSleep(Motion& motion) {
  motion.awake = false;
  motion.rigid.setLinearVelocity({0, 0, 0});
  motion.rigid.setAngularVelocity({0, 0, 0});
  motion.pressures.clear();
  if (DistanceFrom(motion.restPose, motion) > kLeavingDistance) return;
  motion.proxy->pose = motion.restPose;
  space.Put(*motion.proxy);
}

void Dynamics::Blend(float fraction) {
  for (const Motion* motion : awake) {
    if (!motion->hasLeft) continue;
    const Pose from = FromBullet(motion->lastPose);
    const Pose to = FromBullet(motion->proxy->pose);
    MoveObject(*motion->proxy,
               {Lerp(from.position, to.position, fraction), Slerp(from.rotation, to.rotation, fraction)});
  }
}

}  // namespace engine
