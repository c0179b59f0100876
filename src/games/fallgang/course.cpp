#include "games/fallgang/course.h"

#include "engine/data/data_node.h"

namespace games {

CourseSpinner::CourseSpinner(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      degreesPerSecond(node.Get("degrees-per-second", 90.0f)),
      axis(engine::Normalized(node.Get("axis", engine::kUp))) {}

void CourseSpinner::FixedUpdate(float dt) {
  object.SetLocalRotation(
      glm::normalize(object.LocalRotation() * glm::angleAxis(glm::radians(degreesPerSecond * dt), axis)));
}

CourseMover::CourseMover(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      to(node.Get<engine::Vec3>("to")),
      speed(node.Get("speed", 1.5f)),
      wait(node.Get("wait", 0.5f)) {
  if (speed <= 0) node.Fail("speed", "must be more than 0");
}

void CourseMover::Start() { from = object.LocalPosition(); }

// It goes from wherever it is toward the end it is heading for, so that a platform put back at its start
// carries on from there.
void CourseMover::FixedUpdate(float dt) {
  if (waited > 0) {
    waited -= dt;
    return;
  }
  const engine::Vec3 goal = outward ? from + to : from;
  const engine::Vec3 gap = goal - object.LocalPosition();
  const float step = speed * dt;
  if (glm::length(gap) <= step) {
    object.SetLocalPosition(goal);
    outward = !outward;
    waited = wait;
    return;
  }
  object.SetLocalPosition(object.LocalPosition() + glm::normalize(gap) * step);
}

}  // namespace games
