#pragma once

#include "engine/scene/object.h"

namespace engine {
class DataNode;
class Joint;
}  // namespace engine

namespace games {

/// A bar or a disc of the obstacle course that turns for ever about its own axis, on a hinge to the world
/// whose motor drives it, so that it flings off the bean it sweeps. In data: `<fallgang-spinner
/// degrees-per-second="90" axis="0 1 0" torque="40000"/>`, on a body.
class CourseSpinner : public engine::Component {
 public:
  CourseSpinner(engine::Object& object, const engine::DataNode& node);

  const float degreesPerSecond;
  const engine::Vec3 axis;
  const float torque;  // newton metres

 private:
  void Start() override;
};

/// A platform that slides to and fro between where it starts and a place that far off, waiting a little at
/// each end. It is held to that line by a joint to the world, whose motor drives it, so that what stands on
/// it rides along. In data: `<fallgang-mover to="0 0 4" speed="1.5" wait="0.6" force="60000"/>`, on a body.
class CourseMover : public engine::Component {
 public:
  CourseMover(engine::Object& object, const engine::DataNode& node);

  const engine::Vec3 to;  // along its own axes
  const float speed;      // metres a second
  const float wait;       // seconds
  const float force;      // newtons

 private:
  void Start() override;
  void FixedUpdate(float dt) override;

  engine::Joint* rail = nullptr;
  engine::Vec3 from{0};
  bool outward = true;
  float waited = 0;
};

}  // namespace games
