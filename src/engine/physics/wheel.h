#pragma once

#include "engine/scene/object.h"

namespace engine {

class Body;
class DataNode;
struct Axles;

/// A wheel of the `Body` above it, on a spring. Its object stands where the wheel's middle is when the
/// body rests on level ground, and its own right is the axle. Bullet's ray-cast vehicle rolls it: a ray
/// from above finds the ground, the spring holds the body up, and the tyre grips. In data:
/// `<wheel radius="0.33" suspension="0.2" grip="2"/>`.
class Wheel : public Component {
 public:
  struct Shape {
    float radius = 0.35f;
    /// How far it can travel up and down. At rest it is halfway.
    float suspension = 0.2f;
    /// How hard it is pressed onto the ground, as a share of the load, before it slides.
    float grip = 2;
    /// How much of the sideways pull tips the body over: 0 keeps it upright.
    float rollInfluence = 0.1f;
  };

  Wheel(Object& object, const Shape& shape);
  Wheel(Object& object, const DataNode& node);
  ~Wheel() override;

  /// Whether it touched the ground in the last step.
  bool IsGrounded() const;
  /// Where the tyre is now, steered and turned about its axle.
  Pose WorldPose() const;
  /// Turns a minute, forwards.
  float Rpm() const;

  /// Degrees, to the right. Set here, since a wheel of a sleeping body rests until it is steered.
  void SetSteerAngle(float degrees);
  /// Newton metres, forwards; less than 0 drives backwards. Set here, as a wheel at rest must hear of it.
  void SetMotorTorque(float newtonMetres);

  const Shape shape;
  /// Newton metres that hold it still.
  float brakeTorque = 0;

 private:
  friend struct Axles;

  void OnShow() override;
  void OnHide() override;
  void FixedUpdate(float dt) override;

  float steerAngle = 0;
  float motorTorque = 0;
  Ref<Body> body;  // while it is shown
  int index = -1;  // among its body's wheels
  Pose stepPose;   // relative to the body, before the last step
  Pose lastPose;   // and after it
  float rpm = 0;
  bool isGrounded = false;
  float steeredAngle = 0;  // as the body last took it
};

}  // namespace engine
