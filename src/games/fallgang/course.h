#pragma once

#include "engine/scene/object.h"

namespace engine {
class DataNode;
}  // namespace engine

namespace games {

/// A bar or a disc of the obstacle course that turns for ever about its own axis, sweeping the bean off.
/// In data: `<fallgang-spinner degrees-per-second="90" axis="0 1 0"/>`, on a kinematic body.
class CourseSpinner : public engine::Component {
 public:
  CourseSpinner(engine::Object& object, const engine::DataNode& node);

  const float degreesPerSecond;
  const engine::Vec3 axis;

 private:
  void FixedUpdate(float dt) override;
};

/// A platform that slides to and fro between where it starts and a place that far off, waiting a little at
/// each end. In data: `<fallgang-mover to="0 0 4" speed="1.5" wait="0.6"/>`, on a kinematic body.
class CourseMover : public engine::Component {
 public:
  CourseMover(engine::Object& object, const engine::DataNode& node);

  const engine::Vec3 to;
  const float speed;  // metres a second
  const float wait;   // seconds

 private:
  void Start() override;
  void FixedUpdate(float dt) override;

  engine::Vec3 from{0};
  bool outward = true;
  float waited = 0;
};

}  // namespace games
