/*
 * Drives, buys, parks and services the town's cars, and checks that their state survives a save
 * and a restart. CarManager holds the cars and the current one, each RearWheelDrive holds its
 * engine, fuel and wheels, and its EnterCarCamera handles getting in and out. Tests reach a car by
 * name through Car() and mostly begin seated through SitInTheOldCar(). Entering, starting, leaving
 * and the phone's services all take time, so the waits are part of what is tested. After a restart
 * the cars are new objects and have to be looked up again.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/data_files.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/render/camera.h"
#include "engine/store/key.h"
#include "foundation/day/save_manager.h"
#include "foundation/money.h"
#include "home/phone/car_services.h"
#include "player/player_controller.h"
#include "tests/game_test_base.h"
#include "vehicles/car_manager.h"
#include "vehicles/enter_car_camera.h"
#include "vehicles/rear_wheel_drive.h"

namespace vehicles {
namespace {

using testing::HasSubstr;

class Cars : public MainSceneTest {
 protected:
  static RearWheelDrive& Car(std::string_view name) {
    for (RearWheelDrive* car : CarManager::Instance->cars) {
      if (car->object.name == name) return *car;
    }
    // Throws instead of returning nothing, as the function returns a reference. A wrong name thus
    // fails the test with a reason.
    throw std::runtime_error("no such car");
  }
  static CarDoor& DoorOf(RearWheelDrive& car) { return car.object.Find<CarDoor>("driverDoor"); }
  static EnterCarCamera& Seat(RearWheelDrive& car) { return *car.enterCarCamera; }
  static bool IsFrozen() { return player::PlayerController::Instance->freezed; }

  /// In the family's car, seated with the hands on the wheel.
  RearWheelDrive& SitInTheOldCar() {
    // Teleporting first keeps the walk to the door short. The 3.5 seconds let the whole entry play
    // out, so the checks that follow see a seated driver.
    Play("teleport name:dadyCar\nwalk-to tag:entercar\npress E\nwait 3.5");
    RearWheelDrive& car = Car("dadyCar");
    EXPECT_TRUE(Seat(car).enteredCar);
    EXPECT_TRUE(car.handIKController->playerEnterCar);
    return car;
  }
};

TEST_F(Cars, AreBoughtAtTheirDoorWithCashThatIsJustEnoughAndEnteredOnlyOnceOwned) {
  RearWheelDrive& car = Car("classicCar");
  Play("teleport name:classicCar\nwalk-to tag:entercar");
  const std::string shown = Play("screen");
  EXPECT_THAT(shown, HasSubstr("Press to enter car"));
  EXPECT_THAT(shown, HasSubstr("Press to buy---$3500"));

  // An attempt to enter an unpaid car is turned down with a message, and tryEnterCar has to stay
  // false so that no entry is left under way.
  Play("press E\nwait 0.1");
  EXPECT_THAT(Play("screen"), HasSubstr("You must buy the car"));
  EXPECT_FALSE(Seat(car).tryEnterCar);

  // Half a dollar below the price of 3500. The purchase is refused, and neither the lock nor the
  // money may change.
  foundation::kMoney.Set(3499.5f);
  Play("wait 2\npress F\nwait 0.1");
  EXPECT_THAT(Play("screen"), HasSubstr("You don't have enough money in your wallet"));
  EXPECT_TRUE(DoorOf(car).carisLocked);
  EXPECT_EQ(foundation::kMoney.Get(), 3499.5f);

  // Exactly the price is enough and leaves 0, so the comparison has to include equality.
  foundation::kMoney.Set(3500);
  Play("wait 2\npress F\nwait 0.1");
  EXPECT_FALSE(DoorOf(car).carisLocked);
  EXPECT_EQ(foundation::kMoney.Get(), 0);
  EXPECT_EQ(engine::Key<int>{"classicCarcarbuyed"}.Get(), 50);
  EXPECT_EQ(LastSound(), "cashRegister");
  EXPECT_THAT(Play("wait 0.5\nscreen"), testing::Not(HasSubstr("Press to buy")));

  Play("press E\nwait 3.5");
  EXPECT_EQ(CarManager::Instance->rearWheelDrive.Get(), &car);
  EXPECT_TRUE(Seat(car).enteredCar);
  EXPECT_TRUE(IsFrozen());

  foundation::SaveManager::Instance->Save();
  Play("restart\ncontinue");
  EXPECT_FALSE(DoorOf(Car("classicCar")).carisLocked) << "owned from the moment it was paid for";
}

TEST_F(Cars, StartWithTheKeyDriveAndLetTheDriverOutOnlyOnceStill) {
  RearWheelDrive& car = SitInTheOldCar();
  EXPECT_FALSE(car.driveable);
  // Pushing the stick forward turns the key. The engine counts as running only after a delay, so
  // the stick is released and the rest of the start waited out.
  Play("stick 0 1 0.3\nwait 1.2");
  EXPECT_TRUE(car.driveable);
  EXPECT_TRUE(Seat(car).carKey->GetBool("start"));
  EXPECT_THAT(engine::Audio::Instance->RecentSounds(), testing::Contains("carIgnition"));

  // The old car's handbrake is on as it is found.
  Play("press handbrake\nstick 0 1 2");
  EXPECT_GT(car.speed, 10);
  EXPECT_GT(car.gear, 0);
  EXPECT_LT(car.fuel, 35);
  for (const engine::Wheel* wheel : car.wheels) EXPECT_TRUE(wheel->IsGrounded());

  // The press comes while the car is fast. It is refused, and tryEnterCar stays true because the
  // driver is still inside.
  Play("tap @exitcarButton\nwait 0.1");
  EXPECT_THAT(Play("screen"), HasSubstr("I can't do this while the car is moving!"));
  EXPECT_TRUE(Seat(car).tryEnterCar);

  // The stick is let go before braking, so the engine doesn't work against the brake. The speed
  // has to fall below 1.5 here before the exit is tried again.
  Play("stick 0 0 0.1\npress brake 4");
  EXPECT_LT(car.speed, 1.5f);
  Play("tap @exitcarButton\nwait 3");
  EXPECT_FALSE(Seat(car).enteredCar);
  EXPECT_FALSE(car.driveable);
  EXPECT_FALSE(IsFrozen());
  EXPECT_EQ(car.carEngineVolume, 0);
  const engine::Vec3 player = player::PlayerController::Instance->playerObj.Position();
  EXPECT_LT(glm::distance(player, car.object.Find("playerSpawnPos").Position()), 0.3f);
  EXPECT_EQ(&car.object.Find("playerSpawnPos"), car.object.TryFind("playerSpawnPos")) << "back under the car";
}

TEST_F(Cars, LeavingCancelsAStartThatIsStillPending) {
  RearWheelDrive& car = SitInTheOldCar();
  // The exit is pressed while the ignition is still under way. Unless leaving cancels it, the
  // delayed start would finish in an empty car and set driveable.
  Play("stick 0 1 0.1\nstick 0 0 0.1\ntap @exitcarButton\nwait 3");
  EXPECT_FALSE(Seat(car).enteredCar);
  EXPECT_FALSE(car.driveable) << "no engine runs with nobody inside";
  EXPECT_EQ(car.carEngineVolume, 0);

  Play("walk-to tag:entercar\npress E\nwait 3.5");
  EXPECT_FALSE(car.driveable) << "the next entry needs a start of its own";
}

TEST_F(Cars, AParkedCarThatSleepsKeepsItsTyresOnItsWheelsWhereverItIsCarried) {
  RearWheelDrive& car = Car("classicCar");
  const auto tyresAreOnTheirWheels = [&] {
    car.object.ForEachBelow<engine::Wheel>([&](const engine::Wheel& wheel) {
      // The tyre is the first child of its wheel's object. It is compared with the pose the wheel
      // reports, and the tolerance of 0.01 would show a tyre left behind by the 6 units the car is
      // carried.
      const engine::Object& tyre = *wheel.object.Children().front();
      EXPECT_LT(glm::distance(tyre.Position(), wheel.WorldPose().position), 0.01f) << wheel.object.name;
    });
  };
  Play("wait 5");
  // The test is about a sleeping body, so it stops here if the car hasn't come to rest in five
  // seconds.
  ASSERT_TRUE(car.object.Get<engine::Body>()->IsSleeping());
  tyresAreOnTheirWheels();
  car.object.SetPose({car.object.Position() + engine::Vec3(6, 0.05f, 0), car.object.Rotation()});
  Play("wait 0.1");
  tyresAreOnTheirWheels();
  Play("wait 5");
  tyresAreOnTheirWheels();
}

TEST_F(Cars, AParkedCarRestsFromItsFramesUntilItIsEnteredHitOrCarriedOffAndItsEngineHasDiedAway) {
  RearWheelDrive& car = Car("dadyCar");
  // At rest means all the parts together: the car, its seat, the driver's hands and every wheel.
  // One part still working makes the answer false, while the checks for waking ask a single part.
  const auto isAtRest = [&] {
    bool rests = car.IsResting() && Seat(car).IsResting() && car.handIKController->IsResting();
    for (const engine::Wheel* wheel : car.wheels) rests = rests && wheel->IsResting();
    return rests;
  };
  Play("wait 3");
  EXPECT_TRUE(isAtRest()) << "parked";

  car.myRigidbody.AddImpulse({0, 3000, 0});
  Play("wait 0.05");
  EXPECT_FALSE(car.IsResting()) << "pushed";
  Play("wait 4");
  EXPECT_TRUE(isAtRest());
  RearWheelDrive& other = Car("classicCar");
  other.object.SetPose({car.object.Position() + engine::Vec3(0, 3, 0), car.object.Rotation()});
  bool woke = false;
  // Watches frame by frame for about 90 * 0.016 = 1.4 seconds while the other car falls from 3
  // units up, and stops at the first waking. A single look at the end could miss the moment.
  for (int frame = 0; frame < 90 && !woke; ++frame) {
    Play("wait 0.016");
    woke = !car.IsResting();
  }
  EXPECT_TRUE(woke) << "hit by another car";
  // Takes the other car away again, so that its weight and contacts don't keep this one from
  // settling.
  other.object.SetPosition(car.object.Position() + car.object.Right() * 20.0f);
  Play("wait 5");
  EXPECT_TRUE(isAtRest());

  car.CarIgnition();
  EXPECT_FALSE(car.IsResting()) << "started";
  Play("wait 1");
  // This sets the volume the engine is heading for, and carEngineSource.volume follows it
  // gradually. The car has to stay awake until the source is silent and stopped, since a resting
  // car would leave the sound hanging at its last volume.
  car.carEngineVolume = 0;
  Play("wait 0.5");
  EXPECT_GT(car.carEngineSource.volume, 0);
  EXPECT_FALSE(car.IsResting()) << "the engine dies away";
  Play("wait 1.5");
  EXPECT_EQ(car.carEngineSource.volume, 0);
  EXPECT_FALSE(car.carEngineSource.IsPlaying());
  EXPECT_TRUE(isAtRest());

  // A lift of 0.05 has to end the rest at once, with no frame in between, as the next check
  // follows directly.
  car.object.SetPosition(car.object.Position() + engine::Vec3(0, 0.05f, 0));
  EXPECT_FALSE(car.IsResting()) << "carried off";
  Play("wait 4");
  EXPECT_TRUE(isAtRest());

  SitInTheOldCar();
  EXPECT_FALSE(car.IsResting());
  EXPECT_FALSE(car.handIKController->IsResting());
  Play("stick 0 1 0.3");
  // The start has two phases with a flag each, and either may be set at this moment.
  EXPECT_TRUE(car.tryingtoCarStart || car.tryingtoCarStart2) << "the needles sweep";
  Play("wait 1\nstick 0 0 0.1\ntap @exitcarButton\nwait 0.3");
  EXPECT_FALSE(Seat(car).IsResting()) << "the view glides out";
  Play("wait 5");
  EXPECT_FALSE(Seat(car).enteredCar);
  EXPECT_TRUE(isAtRest());
  // Resting mustn't stop the car from noticing the player at its door, so the sequence ends with
  // an ordinary entry.
  Play("walk-to tag:entercar\npress E\nwait 3.5");
  EXPECT_TRUE(Seat(car).enteredCar) << "entered again";
}

TEST_F(Cars, WithBothDoorSidesBlockedTheDriverStaysInsideAndIsWarned) {
  RearWheelDrive& car = SitInTheOldCar();
  // A copy of the pose, so the other cars are placed against where the car stood, even if their
  // arrival pushes it a little.
  const engine::Pose at = car.object.GetPose();
  // Two other cars close in on both sides.
  Car("porscheCar").object.SetPose({at.position - car.object.Right() * 2.0f, at.rotation});
  Car("classicCar").object.SetPose({at.position + car.object.Right() * 2.0f, at.rotation});
  Play("wait 0.5");
  // The two calls ask about the two door sides, and both have to be blocked before the exit is
  // refused.
  EXPECT_TRUE(Seat(car).DoorIsBlocked(false));
  EXPECT_TRUE(Seat(car).DoorIsBlocked(true));
  Play("tap @exitcarButton\nwait 0.1");
  EXPECT_THAT(Play("screen"), HasSubstr("There's no room to get out here"));
  EXPECT_TRUE(Seat(car).tryEnterCar);

  // With only the driver's side blocked, the other door lets the player out.
  Car("classicCar").object.SetPosition(at.position + car.object.Right() * 8.0f);
  Play("wait 2.5\ntap @exitcarButton\nwait 3");
  EXPECT_FALSE(Seat(car).enteredCar);
  const engine::Vec3 player = player::PlayerController::Instance->playerObj.Position();
  // The player comes out at playerSpawnPos2, the place that belongs to the other door, and not at
  // the usual playerSpawnPos.
  EXPECT_LT(glm::distance(player, car.object.Find("playerSpawnPos2").Position()), 0.3f);
}

TEST_F(Cars, TheExitLooksForTheDoorByTheCameraYaw) {
  RearWheelDrive& car = SitInTheOldCar();
  Seat(car).object.SetLocalRotation(engine::Euler({0, 350, 0}));
  // The yaw is a signed angle, so 350 degrees reads as -10. Left at 350, a look slightly to one
  // side would count as looking far away from the door.
  EXPECT_NEAR(CarManager::Instance->CameraYaw(), -10, 0.01f);
  // Switched off so that the angles set by hand below stay as they are while frames pass.
  Seat(car).rotateMoveCamera.SetEnabled(false);
  Seat(car).object.SetLocalRotation(engine::Euler({0, 90, 0}));
  Play("wait 0.1");
  EXPECT_FALSE(CarManager::Instance->exitCarInfo.IsActive()) << "looking away from the door";
  // The press is made while the door is out of view, and the driver has to remain seated even
  // though the button was tapped.
  Play("tap @exitcarButton\nwait 3");
  EXPECT_TRUE(Seat(car).enteredCar);
  Seat(car).object.SetLocalRotation(engine::Euler({0, -30, 0}));
  Play("wait 0.1");
  EXPECT_TRUE(CarManager::Instance->exitCarInfo.IsActive());
}

TEST_F(Cars, FuelBurnsLessWithTheDriverSkillAndNeverGoesBelowNothing) {
  RearWheelDrive& car = SitInTheOldCar();
  Play("stick 0 1 0.1\nstick 0 0 0.1\nwait 1.2");
  ASSERT_TRUE(car.driveable);
  CarManager::Instance->OpenAllCarSkill();
  const float before = car.fuel;
  Play("wait 10");
  // The skill lowers the burn to 0.6 of the car's rate, so ten seconds cost 10 * fuelDownCounter *
  // 0.6. The car isn't moving, so a running engine alone uses fuel.
  EXPECT_NEAR(before - car.fuel, 10 * car.fuelDownCounter * 0.6f, 0.01f) << "standing, too";

  // Less than half a second's burn. The fuel has to end at exactly 0, since an ordinary
  // subtraction would carry it below.
  car.fuel = 0.001f;
  Play("wait 0.5");
  EXPECT_EQ(car.fuel, 0);
  EXPECT_TRUE(car.fuelisEmpty);
  EXPECT_EQ(LastSound(), "engineStop");
  Play("stick 0 1 1");
  EXPECT_EQ(car.torque, 0);

  // Saving brings the value into the range of 0 to 100, so -3 is stored as 0 and 250 would become
  // 100. NaN needs its own care, because every ordering comparison with it is false and a plain
  // clamp can let it through.
  car.fuel = -3;
  car.SaveCarStats();
  EXPECT_EQ(engine::Key<float>{"dadyCarcarfuel"}.Get(), 0);
  EXPECT_EQ(StoredFuel(250), 100);
  EXPECT_EQ(StoredFuel(std::nanf("")), 0);
}

TEST_F(Cars, AreFoundWhereTheyWereLeftWithTheirFuelAfterANight) {
  RearWheelDrive& old = Car("dadyCar");
  const engine::Vec3 sceneVan = Car("vanCar").object.Position();
  // On the road before the van.
  const engine::Vec3 parked = Car("vanCar").object.Position() + engine::Vec3(0, 0.1f, 7);
  old.object.SetPose({parked, engine::Euler({0, 40, 0})});
  old.fuel = 12.5f;
  Play("wait 2");
  // Read after two seconds, when the car has settled on its wheels, because that is the place the
  // save stores.
  const engine::Vec3 rested = old.object.Position();
  foundation::SaveManager::Instance->Save();
  // The old car's marker is spelled dadycarsaved, while its position keys begin with dadyCar.
  // Stored games depend on both spellings.
  EXPECT_EQ(engine::Key<int>{"dadycarsaved"}.Get(), 10);
  EXPECT_EQ(engine::Key<int>{"japanaseCarsaved"}.Get(), 10);
  EXPECT_FLOAT_EQ(engine::Key<float>{"dadyCarposX"}.Get(), rested.x);

  // A car whose marker is missing stays where the town put it.
  engine::Key<int>{"vanCarsaved"}.Set(0);
  // A stored x of 500 lies far from the van's place, so using it without the marker would show
  // clearly in the last check.
  engine::Key<float>{"vanCarposX"}.Set(500);
  Play("restart\ncontinue\nwait 1");
  RearWheelDrive& again = Car("dadyCar");
  const engine::Vec3 found = again.object.Position();
  // The ground position is compared closely and the height more loosely, as the car settles on its
  // springs again after loading.
  EXPECT_LT(glm::distance(glm::vec2(found.x, found.z), glm::vec2(rested.x, rested.z)), 0.1f);
  EXPECT_NEAR(found.y, rested.y, 0.3f);
  EXPECT_NEAR(engine::EulerAngles(again.object.Rotation()).y, 40, 2);
  EXPECT_FLOAT_EQ(again.fuel, 12.5f);
  EXPECT_LT(glm::distance(Car("vanCar").object.Position(), sceneVan), 0.1f);
}

TEST_F(Cars, ThePhonesServicesFillTheTankFlipTheCarAndTowItHome) {
  RearWheelDrive& car = *CarManager::Instance->rearWheelDrive;
  // A filling adds 25 and stops at 100: 80 + 25 would be 105 and becomes 100, while 0.5 becomes
  // 25.5.
  const std::pair<float, float> fills[] = {{80, 100}, {0.5f, 25.5f}};
  for (const auto& [fuel, filled] : fills) {
    car.fuel = fuel;
    CarManager::Instance->AddCarGasoline();
    EXPECT_FLOAT_EQ(car.fuel, filled);
  }
  const engine::Vec3 at = car.object.Position();
  car.object.SetRotation(engine::Euler({0, 30, 180}));
  CarManager::Instance->FlipCarNormal();
  // Turning the car over mustn't move it, so its position is compared exactly.
  EXPECT_EQ(car.object.Position(), at);
  EXPECT_GT(car.object.Up().y, 0.99f);

  car.object.SetPosition(at + engine::Vec3(20, 0, 0));
  CarManager::Instance->BackCarHome();
  EXPECT_LT(
      glm::distance(car.object.Position(), engine::SceneRoot().Find("home1").Find("parking").Position()),
      0.01f);
}

TEST_F(Cars, ThePhoneSellsTheServicesByCardOneAtATimeAndNotFromInsideTheCar) {
  RearWheelDrive& car = *CarManager::Instance->rearWheelDrive;
  Play("press phone\nwait 2.5\ntap @OpenCarApp\nwait 0.3");
  foundation::kCardMoney.Set(100);
  // 1.5 is still too much fuel for the service and costs nothing, while the 1 set below is
  // accepted.
  car.fuel = 1.5f;
  Play("tap @AddCarGasoline\nwait 0.1");
  EXPECT_THAT(Play("screen"), HasSubstr("all the gas in your car must be finished"));
  EXPECT_EQ(foundation::kCardMoney.Get(), 100);

  car.fuel = 1;
  Play("wait 2\ntap @AddCarGasoline\nwait 0.2");
  // The fade covers the phone, but a press that came through would still be turned away.
  engine::FindAll<home::CarServices>().front()->BackCarHome();
  Play("wait 0.3");
  EXPECT_FLOAT_EQ(foundation::kCardMoney.Get(), 100 - 89.2f)
      << "the second press, during the fade, costs nothing";
  EXPECT_FLOAT_EQ(car.fuel, 1) << "not before a second has passed";
  // Together with the 0.2 and 0.3 seconds before, this passes the one second after which the fuel
  // arrives, and 1 + 25 gives 26.
  Play("wait 0.6");
  EXPECT_FLOAT_EQ(car.fuel, 26);
  // The first order has to be over before the next one can be refused for its own reason: the tow
  // costs 51.99, and 10.8 is left on the card.
  Play("wait 3.5\ntap @BackCarHome\nwait 0.1");
  EXPECT_THAT(Play("screen"), HasSubstr("Not enough balance on credit card"));

  Play("press phone\nwait 1");
  SitInTheOldCar();
  Play("press phone\nwait 2.5\ntap @OpenCarApp\nwait 0.3");
  EXPECT_THAT(Play("screen"), HasSubstr("Get out of the car first."));
}

TEST_F(Cars, WhatThePhonesServicesArePaidForIsKeptWithThePaymentBeforeAnyNight) {
  // The night leaves the old car nearly empty and upside down on the road before the van.
  RearWheelDrive& old = Car("dadyCar");
  const engine::Vec3 onTheRoad = Car("vanCar").object.Position() + engine::Vec3(0, 0.1f, 7);
  old.object.SetPose({onTheRoad, engine::Euler({0, 40, 180})});
  old.fuel = 0.5f;
  Play("wait 2");
  // The save keeps the bad state on purpose. If a service weren't stored along with its payment,
  // the restart would bring back the nearly empty, overturned car.
  foundation::SaveManager::Instance->Save();
  foundation::kCardMoney.Set(200);

  // Fuel and a flip, each done; then a tow, and the game ends during its fade, before the car has moved.
  Play("press phone\nwait 2.5\ntap @OpenCarApp\nwait 0.3\ntap @AddCarGasoline\nwait 4.5");
  Play("tap @FlipCarNormal\nwait 4.5");
  EXPECT_GT(old.object.Up().y, 0.95f);
  Play("tap @BackCarHome\nwait 0.2");
  // 200 - 89.2 - 4.99 - 51.99 leaves 53.82. The tow is already paid here although the car hasn't
  // moved, so its result has to be stored at the payment and not at the end of the fade.
  EXPECT_FLOAT_EQ(foundation::kCardMoney.Get(), 200 - 89.2f - 4.99f - 51.99f);
  Play("restart\ncontinue\nwait 1");

  RearWheelDrive& again = Car("dadyCar");
  EXPECT_FLOAT_EQ(again.fuel, 25.5f);
  const engine::Object& parking = engine::SceneRoot().Find("home1").Find("parking");
  EXPECT_LT(glm::distance(glm::vec2(again.object.Position().x, again.object.Position().z),
                          glm::vec2(parking.Position().x, parking.Position().z)),
            0.1f);
  EXPECT_GT(again.object.Up().y, 0.99f);
  EXPECT_FLOAT_EQ(foundation::kCardMoney.Get(), 200 - 89.2f - 4.99f - 51.99f);
}

TEST_F(Cars, TheHandsChangeGripByTheAxisTheWheelReallyTurnsAbout) {
  RearWheelDrive& car = SitInTheOldCar();
  engine::Input::Instance->SetAxis("Horizontal", 1);
  Play("wait 0.5");
  // Full steering turns the tyres by 30 degrees and the steering wheel by 6.8 times as much, 204
  // degrees. Counted down from 360, that leaves 156.
  EXPECT_NEAR(car.handIKController->degree, 360 - 6.8f * 30, 1) << "more than half round";
  EXPECT_TRUE(car.handIKController->UsesSecondGrips());
  // The front tyres steer to the right, and the rear ones keep straight.
  for (const engine::Wheel* wheel : car.wheels) {
    const engine::Vec3 way = wheel->object.Children().front()->Forward();
    // The tyre's direction is split into its parts along the car's right and forward, which gives
    // a signed angle, positive to the right, whichever way the car itself faces.
    const float turned =
        glm::degrees(std::atan2(glm::dot(way, car.object.Right()), glm::dot(way, car.object.Forward())));
    // Wheels with a positive z sit at the front and are the ones that steer.
    EXPECT_NEAR(turned, wheel->object.LocalPosition().z > 0 ? 30 : 0, 1) << wheel->object.name;
  }
  engine::Input::Instance->SetAxis("Horizontal", 0.3f);
  Play("wait 0.5");
  EXPECT_FALSE(car.handIKController->UsesSecondGrips());
  // Each hand is at its grip.
  const engine::Object& fist = car.object.Find("leftLower");
  // The point 0.42 along the lower arm is taken as the fist and has to lie within 0.05 of the
  // grip.
  EXPECT_LT(glm::distance(fist.ToWorld({0, 0, 0.42f}), car.object.Find("leftTarget1").Position()), 0.05f);
}

TEST_F(Cars, AFastHitSoundsAndShakesTheViewUntilTheShakeDiesAway) {
  RearWheelDrive& car = SitInTheOldCar();
  CarBody& body = car.object.Require<CarBody>();
  engine::Object& post = engine::SceneRoot().AddChild("Post");
  EnterCarCamera& seat = Seat(car);
  // An untagged post stays quiet just below a speed of 15, and the two tags stay quiet even at 40.
  // The speed is written right before each contact, with no frame between them that could change
  // it.
  const std::pair<std::string, float> quiet[] = {{"", 14.9f}, {"GasArea", 40}, {"path", 40}};
  for (const auto& [tag, speed] : quiet) {
    post.tag = tag;
    car.speed = speed;
    body.OnContactBegin(post);
    EXPECT_FALSE(seat.cameraShake.shakeable) << tag << " at " << speed;
  }
  post.tag = "";
  car.speed = 15;
  body.OnContactBegin(post);
  EXPECT_TRUE(seat.cameraShake.shakeable);
  EXPECT_THAT(LastSound(), HasSubstr("carHit"));
  // A second is enough for the shake to fade, and the camera has to return to exactly 0, so that
  // no offset stays in the view.
  Play("wait 1");
  EXPECT_FALSE(seat.cameraShake.shakeable);
  EXPECT_EQ(seat.cam.object.LocalPosition().z, 0);
}

TEST_F(Cars, AShakeWhoseFadeOutrunsItsLastStepStillEnds) {
  // At 4 a second, a frame's fade is larger than what is left of a small shake, either way swung.
  for (const bool flip : {false, true}) {
    engine::Object& camera = engine::SceneRoot().AddChild("Camera");
    // At 60 frames a second, a fade of 4 takes about 0.067 a frame, more than the whole shake of
    // 0.05. The first step thus jumps past zero, and the shake has to end there instead of
    // swinging on. Flip covers both directions.
    CameraShake& shake = camera.Add<CameraShake>(
        CameraShake::Shape{.shakeAmount = 0.05f, .minesValue = 4, .flip = flip}, camera);
    shake.CamShakeMethod();
    Play("wait 1");
    EXPECT_FALSE(shake.shakeable) << flip;
    EXPECT_EQ(camera.LocalPosition().z, 0);
  }
}

// A fade of 0 would leave a shake at its strength and a negative one would make it grow, so both
// are refused when the data is read, before any car uses them.
TEST(CarData, AShakeThatWouldNeverEndIsRefused) {
  EXPECT_THROW(CameraShake::ShapeFrom(engine::ParseXml("<rear-wheel-drive shake-fade=\"0\"/>")),
               engine::DataError);
  EXPECT_THROW(CameraShake::ShapeFrom(engine::ParseXml("<rear-wheel-drive shake-fade=\"-1\"/>")),
               engine::DataError);
  EXPECT_NO_THROW(CameraShake::ShapeFrom(engine::ParseXml("<rear-wheel-drive shake-fade=\"0.5\"/>")));
}

}  // namespace
}  // namespace vehicles
