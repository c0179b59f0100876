#include "games/fallgang/course.h"

#include "engine/data/data_node.h"
#include "engine/physics/joint.h"

namespace games {
namespace {

/// Within this of its end, a platform has got there.
constexpr float kArrived = 0.02f;

}  // namespace

CourseSpinner::CourseSpinner(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      degreesPerSecond(node.Get("degrees-per-second", 90.0f)),
      axis(engine::Normalized(node.Get("axis", engine::kUp))),
      torque(node.Get("torque", 40000.0f)) {}

void CourseSpinner::Start() {
  auto& hinge = object.Add<engine::Joint>(engine::Joint::Hinge{.axis = axis});
  hinge.SetMotor(degreesPerSecond, torque);
}

CourseMover::CourseMover(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      to(node.Get<engine::Vec3>("to")),
      speed(node.Get("speed", 1.5f)),
      wait(node.Get("wait", 0.5f)),
      force(node.Get("force", 60000.0f)) {
  if (speed <= 0) node.Fail("speed", "must be more than 0");
}

void CourseMover::Start() {
  from = object.Position();
  rail = &object.Add<engine::Joint>(
      engine::Joint::Free{.lowest = glm::min(to, engine::Vec3(0)), .highest = glm::max(to, engine::Vec3(0))});
  rail->friction = 0;
}

// It heads from wherever it is for the end it is going to, so that a platform put back at its start carries
// on from there.
void CourseMover::FixedUpdate(float dt) {
  if (!rail) return;
  if (waited > 0) {
    waited -= dt;
    rail->SetLinearMotor(engine::Vec3(0), engine::Vec3(force));
    return;
  }
  const engine::Vec3 goal = outward ? from + object.Rotation() * to : from;
  const engine::Vec3 gap = goal - object.Position();
  if (glm::length(gap) <= kArrived ||
      glm::dot(gap, outward ? object.Rotation() * to : -(object.Rotation() * to)) <= 0) {
    outward = !outward;
    waited = wait;
    rail->SetLinearMotor(engine::Vec3(0), engine::Vec3(force));
    return;
  }
  const engine::Vec3 along = glm::inverse(object.Rotation()) * (glm::normalize(gap) * speed);
  rail->SetLinearMotor(along, engine::Vec3(force));
}

}  // namespace games
