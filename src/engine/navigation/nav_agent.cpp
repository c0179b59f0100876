#include "engine/navigation/nav_agent.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/data/data_node.h"
#include "engine/navigation/nav_tiles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_kinds.h"

namespace engine {
namespace {

constexpr int kMostAgentsOfASize = 256;
// A crowd makes room for this many at first, and twice as many whenever it is full: each step goes through
// all the room that it has.
constexpr int kFirstRoom = 16;
// How far from the ground an agent may be put and still find it.
constexpr float kGroundReach = 1;
// A goal that moves less than this, like a player being followed, keeps the way that was found to it.
constexpr float kSameGoal = 0.25f;
// A goal that moves less than this is found again on the ground that is baked already.
constexpr float kNearGoal = 3;
constexpr float kTurningSpeed = 0.05f;
// Where no camera can see or hear what an agent carries, its object keeps up with it in strides this long,
// and as it stops, rather than at every frame: smooth steps are only for the eye.
constexpr float kUnseenStride = 0.5f;
// How many times an agent refines the way it steers round the others, each time about the best it found.
// Three rounds look the same among a few walkers as Detour's five, at not much more than half the cost.
constexpr int kAvoidanceRounds = 3;

bool IsLoose(const Collider& collider) {
  const Body* body = collider.object.GetAbove<Body>();
  return body && !body->IsKinematic();
}

NavOptions OptionsFor(const AgentSize& size, const ColliderFilter& isInTheWay) {
  return {.agentRadius = size.radius,
          .agentHeight = size.height,
          .stepHeight = size.stepHeight,
          .slopeLimit = size.slopeLimit,
          // An agent's own collider would leave a hole in the ground where it stood.
          .filter = [isInTheWay](const Collider& collider) {
            if (collider.object.GetAbove<NavAgent>()) return false;
            return isInTheWay ? isInTheWay(collider) : !IsLoose(collider);
          }};
}

Vec3 FromDetour(const float* vector) { return {vector[0], vector[1], vector[2]}; }

float HorizontalLength(Vec3 vector) { return std::hypot(vector.x, vector.z); }

AgentSize SizeFrom(const DataNode& node) {
  AgentSize size;
  size.radius = node.Get("radius", size.radius);
  size.height = node.Get("height", size.height);
  size.stepHeight = node.Get("step-height", size.stepHeight);
  size.slopeLimit = node.Get("slope-limit", size.slopeLimit);
  if (size.radius <= 0 || size.height <= 0) node.Fail("radius", "and height must be more than 0");
  return size;
}

/// How near a camera must come to see or hear any of what the object carries, or 0 where some of it
/// matters from any distance, or nothing shows.
float SightRangeOf(const Object& object) {
  std::optional<float> range = DrawnRange(object, object.Position());
  object.ForEachBelow<AudioSource>([&](const AudioSource& source) {
    if (range && source.range > 0) {
      range = std::max(*range, source.range);
    } else {
      range.reset();
    }
  });
  object.ForEachBelow<Light>([&](const Light&) { range.reset(); });
  object.ForEachBelow<Camera>([&](const Camera&) { range.reset(); });
  return range.value_or(0);
}

}  // namespace

struct Crowds::Crowd {
  Crowd(Physics& physics, const AgentSize& size, const ColliderFilter& isInTheWay)
      : size(size), ground(physics, OptionsFor(size, isInTheWay)) {
    MakeRoom(kFirstRoom);
  }

  void MakeRoom(int room) {
    crowd.reset(dtAllocCrowd());
    crowd->init(room, size.radius, &ground.tiles->Mesh());
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDepth = kAvoidanceRounds;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    agents.assign(static_cast<std::size_t>(room), nullptr);
    slotsUsed = 0;
  }

  /// Moves the agents into a crowd with twice the room, where they find their ways again as when the
  /// ground changes. False when it has all the room that it may have.
  bool Grow() {
    const int room = crowd->getAgentCount();
    if (room >= kMostAgentsOfASize) return false;
    std::vector<NavAgent*> walking;
    std::ranges::copy_if(Used(), std::back_inserter(walking), [](NavAgent* agent) { return agent; });
    std::vector<std::optional<Vec3>> goals;
    for (NavAgent* agent : walking) {
      goals.push_back(agent->destination ? std::optional(agent->goal) : std::nullopt);
      agent->Leave();
    }
    MakeRoom(std::min(room * 2, kMostAgentsOfASize));
    for (std::size_t i = 0; i < walking.size(); ++i) {
      walking[i]->Join();
      if (goals[i]) walking[i]->SetDestination(*goals[i]);
    }
    return true;
  }

  dtNavMeshQuery& Query() const { return ground.tiles->Query(); }
  const dtQueryFilter& Filter() const { return *crowd->getFilter(0); }

  /// The polygon under a point that is on the ground already.
  dtPolyRef PolygonAt(Vec3 point) const {
    const Vec3 halfSize(size.radius, size.height / 2, size.radius);
    dtPolyRef polygon = 0;
    Query().findNearestPoly(&point.x, &halfSize.x, &Filter(), &polygon, nullptr);
    return polygon;
  }

  dtCrowdAgentParams ParamsOf(const NavAgent& agent) const {
    dtCrowdAgentParams params{};
    params.radius = size.radius;
    params.height = size.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    params.collisionQueryRange = size.radius * 12;
    params.pathOptimizationRange = size.radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                         DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return params;
  }

  const AgentSize size;
  NavMesh ground;
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{nullptr, dtFreeCrowd};
  /// The slots up to the last that has been used, since Detour hands out the lowest free one.
  std::span<NavAgent* const> Used() const { return std::span(agents).first(slotsUsed); }

  std::vector<NavAgent*> agents;
  std::size_t slotsUsed = 0;
  NavPath lastPath;  // kept for its room
};

Crowds& Crowds::Of(const Object& member) {
  Crowds& crowds = World::Of(member).System<Crowds>();
  crowds.physics = &Physics::Of(member);
  return crowds;
}

Crowds::Crowds() = default;

Crowds::~Crowds() {
  for (const auto& crowd : crowds) {
    for (NavAgent* agent : crowd->Used()) {
      if (agent) agent->crowd = nullptr;
    }
  }
}

void Crowds::SetObstacles(ColliderFilter value) { isInTheWay = std::move(value); }

NavMesh& Crowds::GroundFor(const AgentSize& size) { return CrowdFor(size).ground; }

Crowds::Crowd& Crowds::CrowdFor(const AgentSize& size) {
  for (const auto& crowd : crowds) {
    if (crowd->size == size) return *crowd;
  }
  return *crowds.emplace_back(std::make_unique<Crowd>(*physics, size, isInTheWay));
}

void Crowds::Invalidate(const Bounds& changed) {
  for (const auto& crowd : crowds) crowd->ground.Invalidate(changed);
  isGroundChanged = true;
}

// Once a step, however often the ground changed since the last one.
void Crowds::FindWaysAgain() {
  std::vector<NavAgent*> walking;
  for (const auto& crowd : crowds) {
    std::ranges::copy_if(crowd->Used(), std::back_inserter(walking), [](NavAgent* agent) { return agent; });
  }
  for (NavAgent* agent : walking) {
    const std::optional<Vec3> goal = agent->destination ? std::optional(agent->goal) : std::nullopt;
    agent->Leave();
    agent->Join();
    if (goal) agent->SetDestination(*goal);
  }
}

void Crowds::FixedStep(float dt) {
  if (std::exchange(isGroundChanged, false)) FindWaysAgain();
  for (const auto& crowd : crowds) {
    for (NavAgent* agent : crowd->Used()) {
      if (agent) agent->BeforeStep();
    }
    crowd->crowd->update(dt, nullptr);
    for (NavAgent* agent : crowd->Used()) {
      if (agent) agent->AfterStep(dt);
    }
  }
}

void Crowds::Blend(float stepFraction) {
  for (const auto& crowd : crowds) {
    for (NavAgent* agent : crowd->Used()) {
      if (agent) agent->Place(stepFraction);
    }
  }
}

NavAgent::NavAgent(Object& object, const AgentSize& size) : Component(object), size(size) {}

NavAgent::NavAgent(Object& object, const DataNode& node) : NavAgent(object, SizeFrom(node)) {
  speed = node.Get("speed", speed);
  acceleration = node.Get("acceleration", acceleration);
  turnSpeed = node.Get("turn-speed", turnSpeed);
  stoppingDistance = node.Get("stopping-distance", stoppingDistance);
}

NavAgent::~NavAgent() { Leave(); }

void NavAgent::OnShow() {
  sightRange.reset();
  Join();
}

void NavAgent::OnHide() { Leave(); }

void NavAgent::Join() {
  Crowds::Crowd& joined = Crowds::Of(object).CrowdFor(size);
  const std::optional<Vec3> ground = joined.ground.NearestPoint(object.Position(), kGroundReach);
  if (!ground) return;
  const dtCrowdAgentParams params = joined.ParamsOf(*this);
  index = joined.crowd->addAgent(&ground->x, &params);
  if (index < 0 && joined.Grow()) index = joined.crowd->addAgent(&ground->x, &params);
  if (index < 0) return LogError("{} finds no room among the agents of its size", object.Path());
  crowd = &joined;
  crowd->agents[index] = this;
  crowd->slotsUsed = std::max(crowd->slotsUsed, static_cast<std::size_t>(index) + 1);
  nextPose = lastPose = {*ground, object.Rotation()};
  isPlacedAtRest = false;
  if (updatePosition) object.SetPosition(*ground);
}

void NavAgent::Leave() {
  destination.reset();
  isStopped = false;
  if (!crowd) return;
  crowd->crowd->removeAgent(index);
  crowd->agents[index] = nullptr;
  crowd = nullptr;
  index = -1;
}

bool NavAgent::SetDestination(Vec3 newGoal) {
  if (!crowd) return false;
  if (destination && !isStopped && glm::distance(newGoal, goal) < kSameGoal) return true;
  const Vec3 position = FromDetour(crowd->crowd->getAgent(index)->npos);
  std::optional<Vec3> reachable;
  dtPolyRef polygon = 0;
  if (destination && glm::distance(newGoal, goal) < kNearGoal) {
    polygon = crowd->PolygonAt(newGoal);
    if (polygon) crowd->Query().closestPointOnPoly(polygon, &newGoal.x, &reachable.emplace().x, nullptr);
  }
  if (!polygon) {
    NavPath& path = crowd->lastPath;
    crowd->ground.FindPath(position, newGoal, path);
    if (path.corners.empty()) return false;
    reachable = path.corners.back();
    polygon = crowd->PolygonAt(*reachable);
  }
  if (!polygon || !crowd->crowd->requestMoveTarget(index, polygon, &reachable->x)) return false;
  goal = newGoal;
  destination = reachable;
  isStopped = false;
  return true;
}

void NavAgent::ResetPath() {
  destination.reset();
  if (crowd) crowd->crowd->resetMoveTarget(index);
}

bool NavAgent::Warp(Vec3 position) {
  const Vec3 old = object.Position();
  object.SetPosition(position);
  if (!IsShown()) return true;
  Leave();
  Join();
  if (crowd) return true;
  object.SetPosition(old);
  Join();
  return false;
}

std::optional<Vec3> NavAgent::Destination() const { return destination; }

float NavAgent::RemainingDistance() const {
  if (!crowd || !destination) return 0;
  const dtCrowdAgent& agent = *crowd->crowd->getAgent(index);
  Vec3 from = FromDetour(agent.npos);
  if (isStopped || agent.targetState != DT_CROWDAGENT_TARGET_VALID || agent.ncorners == 0) {
    return glm::distance(from, *destination);
  }
  float remaining = 0;
  for (int corner = 0; corner < agent.ncorners; ++corner) {
    const Vec3 to = FromDetour(&agent.cornerVerts[corner * 3]);
    remaining += glm::distance(from, to);
    from = to;
  }
  // Beyond the corners that the crowd looks ahead to, the rest is at least the straight line.
  if (!(agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END))
    remaining += glm::distance(from, *destination);
  return remaining;
}

Vec3 NavAgent::Velocity() const { return crowd ? FromDetour(crowd->crowd->getAgent(index)->vel) : Vec3(); }

Vec3 NavAgent::DesiredVelocity() const {
  return crowd ? FromDetour(crowd->crowd->getAgent(index)->nvel) : Vec3();
}

void NavAgent::BeforeStep() {
  const dtCrowdAgentParams params = crowd->ParamsOf(*this);
  dtCrowdAgent& agent = *crowd->crowd->getEditableAgent(index);
  if (params.maxSpeed != agent.params.maxSpeed || params.maxAcceleration != agent.params.maxAcceleration)
    crowd->crowd->updateAgentParameters(index, &params);
  if (updatePosition) return;
  // A body that moves itself takes the agent with it, as far as the ground goes.
  const Vec3 position = object.Position();
  agent.corridor.movePosition(&position.x, &crowd->Query(), &crowd->Filter());
  dtVcopy(agent.npos, agent.corridor.getPos());
}

void NavAgent::AfterStep(float dt) {
  const dtCrowdAgent& agent = *crowd->crowd->getAgent(index);
  lastPose = nextPose;
  nextPose.position = FromDetour(agent.npos);
  const Vec3 velocity = FromDetour(agent.vel);
  if (updateRotation && HorizontalLength(velocity) > kTurningSpeed) {
    const Quat facing = LookRotation({velocity.x, 0, velocity.z});
    nextPose.rotation = RotateTowards(nextPose.rotation, facing, turnSpeed * dt);
  }
  // It stops where it is told to, not that far plus the way it takes to slow down.
  const float brakingDistance = acceleration > 0 ? glm::dot(velocity, velocity) / (2 * acceleration) : 0;
  if (destination && !isStopped && stoppingDistance > 0 &&
      RemainingDistance() <= stoppingDistance + brakingDistance) {
    crowd->crowd->resetMoveTarget(index);
    isStopped = true;
  }
}

bool NavAgent::IsInSight() {
  if (!sightRange) sightRange = SightRangeOf(object);
  return *sightRange <= 0 || Camera::AnyWithin(nextPose.position, *sightRange + kUnseenStride);
}

// One move of the object for both, since each move goes through all that it carries.
void NavAgent::Place(float stepFraction) {
  const bool isAtRest = lastPose == nextPose;
  if (!IsInSight() &&
      (isAtRest ? isPlacedAtRest : glm::distance(object.Position(), nextPose.position) < kUnseenStride))
    return;
  isPlacedAtRest = isAtRest;
  // At rest it stands just where the agent is, which blending, rounding as it goes, would not quite say.
  if (isAtRest) stepFraction = 1;
  const Object* parent = object.Parent();
  Pose local = {object.LocalPosition(), object.LocalRotation()};
  if (updatePosition) {
    const Vec3 position = Lerp(lastPose.position, nextPose.position, stepFraction);
    local.position = parent ? parent->ToLocal(position) : position;
  }
  if (updateRotation) {
    const Quat rotation = Slerp(lastPose.rotation, nextPose.rotation, stepFraction);
    local.rotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation;
  }
  object.SetLocalPose(local);
}

void DefineNavigationKinds(ComponentKinds& kinds) { kinds.Define<NavAgent>("agent"); }

}  // namespace engine
