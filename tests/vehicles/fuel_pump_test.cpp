/*
 * Drives the fuel pump inside the main scene by scripted input and checks the car's fuel, the
 * money, the screen text and the sound. Park puts a car before a pump or far from it, and
 * OpenThePanelFor builds on that to reach an open panel. The player has to walk up first, because
 * Nearest picks the pump by where the camera is. Cars, panel and money are reached through shared
 * instances, so a test sets the fuel and cash that its sums rest on.
 */
#include "vehicles/fuel_pump.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "foundation/money.h"
#include "player/player_controller.h"
#include "tests/game_test_base.h"
#include "vehicles/car_manager.h"
#include "vehicles/rear_wheel_drive.h"

namespace vehicles {
namespace {

using testing::HasSubstr;

class FuelPump : public MainSceneTest {
 protected:
  static RearWheelDrive& Car(std::string_view name) {
    for (RearWheelDrive* car : CarManager::Instance->cars) {
      if (car->object.name == name) return *car;
    }
    throw std::runtime_error("no such car");
  }
  static std::vector<GasMachine*> Pumps() { return engine::FindAll<GasMachine>(); }
  static OpenGasolinePanel& Panel() { return *OpenGasolinePanel::Instance; }

  /// Sets the car down, still, in front of the pump, or far off when there is none.
  void Park(RearWheelDrive& car, const GasMachine* pump) {
    // The offset is in the pump's own space, so the car lands before it however the pump is
    // turned.
    const engine::Vec3 at = pump ? pump->object.ToWorld({0, 0.4f, 2.6f}) : engine::Vec3{60, 0.5f, 60};
    car.object.SetPosition(at);
    car.object.SetRotation(pump ? pump->object.Rotation() * engine::Euler({0, 90, 0}) : engine::Quat{});
    // Speed left from before would carry the car off the spot during the wait.
    car.myRigidbody.SetVelocity({});
    car.myRigidbody.SetAngularVelocity({});
    // The tests read the pump's area right after this call, so the scene gets time here to
    // register the car coming or going.
    Play("wait 0.3");
  }

  /// Stands at the pump, which serves that car, with the panel open.
  GasMachine& OpenThePanelFor(RearWheelDrive& car) {
    Play("teleport name:FuelStation\nwalk-to tag:gaspump");
    GasMachine& pump = Nearest();
    Park(car, &pump);
    Play("press E\nwait 0.5");
    EXPECT_TRUE(Panel().panel.IsActive());
    return pump;
  }

  // Needs at least one pump in the scene, as the result is dereferenced unchecked. On a tie the
  // earlier pump stays.
  static GasMachine& Nearest() {
    const engine::Vec3 player = player::PlayerController::Instance->playerCamera.object.Position();
    GasMachine* nearest = nullptr;
    for (GasMachine* pump : Pumps()) {
      if (!nearest ||
          glm::distance(pump->object.Position(), player) < glm::distance(nearest->object.Position(), player))
        nearest = pump;
    }
    return *nearest;
  }
};

TEST_F(FuelPump, ForgetsItsCarOnlyWhenThatCarLeavesItsArea) {
  ASSERT_EQ(Pumps().size(), 2u);
  GasMachine& pump = *Pumps().front();
  CarGasArea& area = pump.carGasArea;
  RearWheelDrive& first = Car("dadyCar");
  RearWheelDrive& second = Car("vanCar");
  EXPECT_FALSE(area.myCar);

  Park(first, &pump);
  EXPECT_EQ(area.myCar, &first);

  // A second car drives in and out again while the first stands there: the first is still served.
  Park(second, &pump);
  // The second car leaves while the first has not moved, so an area that forgot its car on just
  // any exit would fail the next check.
  Park(second, nullptr);
  EXPECT_EQ(area.myCar, &first);

  Park(first, nullptr);
  EXPECT_FALSE(area.myCar);
  EXPECT_FALSE(Pumps().back()->carGasArea.myCar) << "the other pump saw none of it";
}

TEST_F(FuelPump, WithoutACarInFrontTheRayWarnsAndTheEscapeClosesThePanel) {
  Play("teleport name:FuelStation\nwalk-to tag:gaspump");
  EXPECT_THAT(Play("screen"), HasSubstr("Press to use the gas pump"));
  Play("press E\nwait 0.1");
  EXPECT_THAT(Play("screen"), HasSubstr("I have to bring the car in front of the pump"));
  EXPECT_FALSE(Panel().panel.IsActive());

  RearWheelDrive& car = Car("dadyCar");
  Park(car, &Nearest());
  Play("wait 2\npress E\nwait 0.5");
  EXPECT_TRUE(Panel().panel.IsActive());
  EXPECT_TRUE(player::PlayerController::Instance->freezed);
  Play("key Escape\nwait 0.5");
  EXPECT_FALSE(Panel().panel.IsActive()) << "the escape closes it";
  EXPECT_FALSE(player::PlayerController::Instance->freezed);
  // The key press that closes the panel must not leave the game paused as well.
  EXPECT_FALSE(player::PlayerController::Instance->IsPaused());

  Play("wait 1\npress E\nwait 0.5\ntap @CloseFuelPanel\nwait 0.5");
  EXPECT_FALSE(Panel().panel.IsActive()) << "and so does its cross";
  EXPECT_FALSE(player::PlayerController::Instance->freezed);
}

TEST_F(FuelPump, FillsForCashThatIsJustEnoughAndKeepsTheFuelAtOnce) {
  RearWheelDrive& car = Car("dadyCar");
  // Set before the panel opens, as the slider's limit follows from it: 30 in the tank leaves room
  // for 70.
  car.fuel = 30;
  OpenThePanelFor(car);
  engine::Slider& slider = Panel().fuelSlider;
  EXPECT_FLOAT_EQ(slider.Max(), 70) << "the tank holds no more";

  // One cent short of the price of 50, so that a fill of 50 must be refused further down.
  foundation::kMoney.Set(Panel().fuelPrice * 50 - 0.01f);
  // A fill of nothing costs nothing, and the pump still runs.
  ASSERT_NE(LastSound(), "carGasPumpRoutine");
  // The slider is still untouched. The sound was just asserted to be another one, so hearing it
  // now proves that this tap started it.
  Play("tap @fillBTN\nwait 0.1");
  EXPECT_EQ(LastSound(), "carGasPumpRoutine");
  EXPECT_FLOAT_EQ(car.fuel, 30);
  EXPECT_FLOAT_EQ(foundation::kMoney.Get(), Panel().fuelPrice * 50 - 0.01f);

  Play("slide @fuelSlider 50\nwait 0.1");
  EXPECT_THAT(Play("screen"), HasSubstr("$" + engine::Fixed(Panel().fuelPrice * 50, 2)));
  Play("tap @fillBTN\nwait 0.1");
  EXPECT_THAT(Play("screen"), HasSubstr("You don't have enough money in your wallet"));
  EXPECT_FLOAT_EQ(car.fuel, 30);

  // Cash equal to the price must pass: 30 + 50 gives 80 in the tank and leaves nothing in the
  // wallet.
  foundation::kMoney.Set(Panel().fuelPrice * 50);
  Play("wait 2\ntap @fillBTN\nwait 0.1");
  EXPECT_FLOAT_EQ(car.fuel, 80);
  // A tolerance is used because the subtraction may leave a tiny remainder, which a relative
  // comparison with zero would reject.
  EXPECT_NEAR(foundation::kMoney.Get(), 0, 1e-3);
  EXPECT_EQ(LastSound(), "carGasPumpRoutine");
  EXPECT_FLOAT_EQ(slider.Value(), slider.Min());
  // Read from the store and not from the car, so this fails if the fill changed only the car in
  // memory.
  EXPECT_FLOAT_EQ(engine::Key<float>{"dadyCarcarfuel"}.Get(), 80) << "kept before any night";
  EXPECT_TRUE(Panel().panel.IsActive()) << "the panel stays open for another fill";

  // A continue before any night finds what was bought.
  CarManager::Instance->LoadCars();
  // Had the store still held 30, loading would have brought that back over the 80.
  EXPECT_FLOAT_EQ(car.fuel, 80);
}

TEST_F(FuelPump, AFullTankTakesNoMore) {
  RearWheelDrive& car = Car("dadyCar");
  car.fuel = 100;
  OpenThePanelFor(car);
  // A tank at 100 leaves a range of zero. With room left a fill of nothing is accepted, but here
  // the button itself is off.
  EXPECT_FLOAT_EQ(Panel().fuelSlider.Max(), 0);
  EXPECT_FALSE(Panel().panel.Find<engine::Button>("fillBTN").IsInteractable());
}

}  // namespace
}  // namespace vehicles
