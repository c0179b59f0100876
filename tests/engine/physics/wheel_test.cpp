#include "engine/physics/wheel.h"

#include "tests/engine/physics/physics_test_base.h"

namespace engine {
namespace {

constexpr float kRadius = 0.33f;
constexpr float kTravel = 0.2f;

class Wheels : public PhysicsTestBase {
 protected:
  /// A car 4 m long of a tonne, facing +Z, whose wheels touch the floor when it rests there.
  Body& NewCar(Vec3 position, float yaw = 0) {
    Object& car = NewFixed("Car", {Block({1.7f, 0.7f, 4}, {0, 0.45f, 0})}, position);
    car.SetRotation(Euler(kUp * yaw));
    Body& body = car.Add<Body>(1000);
    for (const float x : {-0.8f, 0.8f}) {
      for (const float z : {-1.4f, 1.4f}) {
        Object& wheel = car.AddChild(z > 0 ? "Front" : "Rear");
        wheel.SetLocalPosition({x, kRadius, z});
        wheels.push_back(&wheel.Add<Wheel>(Wheel::Shape{.radius = kRadius, .suspension = kTravel}));
      }
    }
    return body;
  }

  void Drive(float torque, float steer = 0, float brake = 0) {
    for (Wheel* wheel : wheels) {
      const bool isFront = wheel->object.name == "Front";
      wheel->SetMotorTorque(isFront ? 0 : torque);
      wheel->SetSteerAngle(isFront ? steer : 0);
      wheel->brakeTorque = brake;
    }
  }

  std::vector<Wheel*> wheels;
};

TEST_F(Wheels, HoldACarUpOnItsSpringsUntilItSleeps) {
  Body& car = NewCar({0, 0.3f, 0});
  RunSeconds(3);
  EXPECT_TRUE(car.IsSleeping());
  // At rest the springs give way by half of their travel, which the wheels were placed for.
  EXPECT_NEAR(car.object.Position().y, 0, 0.03f);
  EXPECT_THAT(car.object.Up(), IsNear(kUp, 0.01f));
  for (const Wheel* wheel : wheels) {
    EXPECT_TRUE(wheel->IsGrounded());
    EXPECT_NEAR(wheel->WorldPose().position.y, kRadius, 0.03f);
  }
}

TEST_F(Wheels, RestWhileTheirBodySleepsAndWakeWithItHoweverItIsWoken) {
  Body& car = NewCar({0, 0.3f, 0});
  const auto resting = [&] {
    return std::ranges::count_if(wheels, [](const Wheel* wheel) { return wheel->IsResting(); });
  };
  RunSeconds(3);
  ASSERT_TRUE(car.IsSleeping());
  EXPECT_EQ(resting(), 4);
  car.AddImpulse({0, 2000, 0});
  EXPECT_EQ(resting(), 0) << "pushed";
  RunSeconds(4);
  ASSERT_TRUE(car.IsSleeping());
  EXPECT_EQ(resting(), 4);
  car.object.SetPosition(car.object.Position() + Vec3(3, 0, 0));
  RunFrames();
  EXPECT_EQ(resting(), 0) << "carried off";
}

TEST_F(Wheels, DriveForwardAndBackAlongTheCarsOwnWay) {
  for (const float yaw : {0.0f, 90.0f, -135.0f}) {
    wheels.clear();
    Body& car = NewCar({0, 0, 0}, yaw);
    RunSeconds(1);
    const Vec3 start = car.object.Position();
    Drive(400);
    RunSeconds(3);
    const Vec3 way = car.object.Position() - start;
    EXPECT_GT(glm::dot(way, car.object.Forward()), 5) << yaw;
    EXPECT_LT(std::abs(glm::dot(way, car.object.Right())), 0.2f) << yaw;
    EXPECT_GT(wheels[0]->Rpm(), 100) << yaw;
    // The top of the tyre runs ahead of its middle.
    const auto spin = [&] {
      const Vec3 up = glm::inverse(car.object.Rotation()) * (wheels[0]->WorldPose().rotation * kUp);
      return glm::degrees(std::atan2(up.z, up.y));
    };
    const float before = spin();
    RunFrames(2);
    EXPECT_GT(DeltaAngle(before, spin()), 2) << yaw;

    Drive(-400);
    RunSeconds(8);
    EXPECT_LT(glm::dot(car.object.Position() - start, car.object.Forward()), 0) << yaw;
    car.object.Destroy();
    RunFrames();
  }
}

TEST_F(Wheels, SteerToTheRightAndBrakeToAStop) {
  Body& car = NewCar({});
  RunSeconds(1);
  Drive(400, 20);
  RunSeconds(3);
  EXPECT_GT(car.object.Forward().x, 0.3f);
  EXPECT_GT(car.AngularVelocity().y, 0.1f);

  Drive(0, 0, 3000);
  RunSeconds(3);
  EXPECT_LT(glm::length(car.Velocity()), 0.05f);
  RunSeconds(2);
  EXPECT_TRUE(car.IsSleeping());
  for (const Wheel* wheel : wheels) EXPECT_TRUE(wheel->IsResting());
  // Standing, a turn of the wheel turns its tyres, and the motor drives it off.
  Drive(0, -25, 3000);
  RunSeconds(0.2f);
  const Vec3 tyre = wheels[1]->WorldPose().rotation * kForward;
  EXPECT_NEAR(glm::degrees(std::atan2(tyre.x, tyre.z)) -
                  glm::degrees(std::atan2(car.object.Forward().x, car.object.Forward().z)),
              -25, 1);
  Drive(400);
  RunSeconds(0.5f);
  EXPECT_GT(glm::length(car.Velocity()), 0.3f);
}

class Forces : public PhysicsTestBase {};

TEST_F(Forces, TurnByForcesOffTheirCentreAndByTorques) {
  Object& plank = NewLoose("Plank", {Block({2, 0.1f, 0.2f})}, {0, 5, 0}, 2);
  Body& body = plank.Require<Body>();
  RunFrames();
  body.AddImpulseAtPosition({0, 0, 1}, plank.Position() + Vec3(1, 0.05f, 0));
  EXPECT_NEAR(body.Velocity().z, 0.5f, 0.01f);
  // Pushed forward at its right end, it turns to the left: about -Y.
  EXPECT_LT(body.AngularVelocity().y, -0.5f);
  EXPECT_THAT(body.VelocityAt(body.CenterOfMass()), IsNear(body.Velocity(), 0.001f));

  body.SetAngularVelocity({});
  body.AddTorque({0, 0, 50});
  EXPECT_GT(body.AngularVelocity().z, 0.1f);
  EXPECT_NEAR(body.AngularVelocity().x, 0, 0.001f);

  // One just made, before any step has placed it, turns all the same.
  Object& fresh = NewLoose("Fresh", {Block({2, 0.1f, 0.2f})}, {0, 8, 0}, 2);
  fresh.Require<Body>().AddTorque({0, 0, 50});
  EXPECT_NEAR(fresh.Require<Body>().AngularVelocity().z, body.AngularVelocity().z, 0.01f);
}

TEST_F(Forces, TipOverAboutTheirCentreOfMass) {
  // A tall box on the floor, its weight low at one side: it falls that way.
  for (const float side : {-1.0f, 1.0f}) {
    Object& box = NewLoose("Tall", {Block({0.4f, 2, 0.4f})}, {side * 5, 0, 0}, 10);
    Body& body = box.Require<Body>();
    body.SetCenterOfMass({side * 0.3f, 0.3f, 0});
    EXPECT_THAT(body.CenterOfMass(), IsNear(Vec3(side * 5.3f, 0.3f, 0), 0.001f));
    body.AddImpulseAtPosition({side * 3, 0, 0}, box.Position() + kUp * 2.0f);
    RunSeconds(3);
    EXPECT_LT(box.Up().y, 0.3f) << side;
    EXPECT_GT(box.Up().x * side, 0.7f) << side;
  }
}

}  // namespace
}  // namespace engine
