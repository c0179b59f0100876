/*
 * Sells fuel at a pump. CarGasArea knows which car stands in front, UseGasPump opens the panel for
 * it, and the panel turns the slider's amount into a price and then into fuel. Update previews
 * needle and price from currentFuel, a copy of the tank's content, while Fuel works from the car
 * itself and refreshes the copy after payment. Using the pump freezes the player, and
 * CloseFuelPanel lets them go again.
 */
#include "vehicles/fuel_pump.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/data/data_node.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"
#include "vehicles/rear_wheel_drive.h"

namespace vehicles {
namespace {

using engine::Tr;

constexpr float kFullTank = 100;
// The needle turns this far for each unit in the tank, from empty on the left to full on the right.
constexpr float kNeedleDegrees = 1.65f;
// Empty lies at -1.65 * 100 / 2 = -82.5 degrees and full at 82.5. A tank of 40 puts the needle at
// -82.5 + 66 = -16.5.
constexpr float kNeedleAtEmpty = -kNeedleDegrees * kFullTank / 2;

float PriceOf(const engine::DataNode& node) {
  const float price = node.Get<float>("fuel-price");
  // The negated comparison refuses NaN as well, for which price < 0 would be false.
  if (!(price >= 0) || !std::isfinite(price)) node.Fail("fuel-price", "must be a number from 0 up");
  return price;
}

}  // namespace

// ---- The area -----------------------------------------------------------------------------------------

void CarGasArea::OnTriggerEnter(engine::Object& other) {
  RearWheelDrive* car = other.GetAbove<RearWheelDrive>();
  if (!car) return;
  auto here = std::ranges::find_if(inside, [car](const Inside& entry) { return entry.car == car; });
  if (here == inside.end()) {
    inside.push_back({car, 1});
  } else {
    ++here->colliders;
    // The car that came in last is the one served, as when it first drove in.
    std::rotate(here, here + 1, inside.end());
  }
  Choose();
}

void CarGasArea::OnTriggerExit(engine::Object& other) {
  RearWheelDrive* car = other.GetAbove<RearWheelDrive>();
  if (!car) return;
  auto here = std::ranges::find_if(inside, [car](const Inside& entry) { return entry.car == car; });
  // A car may bring several colliders, and the count keeps it listed until the last has left. With
  // three inside, two exits lower it to 1 and the car is still served.
  if (here != inside.end() && --here->colliders <= 0) inside.erase(here);
  Choose();
}

void CarGasArea::Choose() {
  // Entries whose car is gone are dropped before the last one is taken, so the pump falls back to
  // an earlier car still in the area, or to none.
  std::erase_if(inside, [](const Inside& entry) { return !entry.car; });
  myCar = inside.empty() ? engine::Ref<RearWheelDrive>() : inside.back().car;
}

// ---- The pump -----------------------------------------------------------------------------------------

GasMachine::GasMachine(engine::Object& object)
    : Component(object), carGasArea(object.Find("carGasArea").Add<CarGasArea>()) {}

void UseGasPump(engine::Object& pump) {
  if (!player::Offer(foundation::Prompt::E, Tr("Press to use the gas pump"))) return;
  RearWheelDrive* car = pump.Require<GasMachine>().carGasArea.myCar.Get();
  if (!car) return foundation::Warn(Tr("I have to bring the car in front of the pump"));
  OpenGasolinePanel::Instance->OpenGasoline(*car);
  player::PlayerController::Instance->freezed = true;
}

// ---- The panel ----------------------------------------------------------------------------------------

OpenGasolinePanel::OpenGasolinePanel(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      panel(object),
      fuelSlider(Find<engine::Slider>("fuelSlider")),
      fuelPrice(PriceOf(node)),
      fuelGauge(Find("fuelGauge")),
      fuelPriceTxt(Find<engine::Text>("fuelPriceTxt")),
      fillBTN(Find<engine::Button>("fillBTN")) {
  fillBTN.clicked.Listen(*this, &OpenGasolinePanel::Fuel);
  Find<engine::Button>("CloseFuelPanel").clicked.Listen(*this, &OpenGasolinePanel::CloseFuelPanel);
}

void OpenGasolinePanel::OpenGasoline(RearWheelDrive& car) {
  currentCar = car;
  currentFuel = car.fuel;
  fuelSlider.SetValue(fuelSlider.Min());
  panel.SetActive(true);
}

void OpenGasolinePanel::Update(float) {
  // The slider reaches as far as the tank has room: with 40 inside, its maximum is 60.
  fuelSlider.SetMax(kFullTank - currentFuel);
  fuelGauge.SetLocalRotation(
      engine::Euler({0, 0, kNeedleAtEmpty + (currentFuel + fuelSlider.Value()) * kNeedleDegrees}));
  totalFuelPrice = fuelPrice * fuelSlider.Value();
  fuelPriceTxt.SetText("$" + engine::Fixed(totalFuelPrice, 2));
  if (currentCar) fillBTN.SetInteractable(currentCar->fuel < kFullTank);
}

void OpenGasolinePanel::Fuel() {
  if (!currentCar) return;
  // The price is that of what the slider shows, which the tank can still hold.
  const float amount = std::clamp(fuelSlider.Value(), 0.0f, kFullTank - currentCar->fuel);
  const float price = fuelPrice * amount;
  // Payment comes before filling, so a refusal leaves the tank and the slider as they were.
  if (!foundation::TryPay(foundation::kMoney, price))
    return foundation::Warn(Tr("You don't have enough money in your wallet"));
  currentCar->fuel = StoredFuel(currentCar->fuel + amount);
  currentFuel = currentCar->fuel;
  // What was paid for is kept with the payment, whenever the night comes.
  currentCar->SaveCarStats();
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::carGasPumpRoutine, 1);
  // currentFuel already holds what was bought, so a slider left at 30 would add those 30 to the
  // needle and the price a second time.
  fuelSlider.SetValue(fuelSlider.Min());
}

void OpenGasolinePanel::CloseFuelPanel() {
  player::PlayerController::Instance->freezed = false;
  panel.SetActive(false);
}

}  // namespace vehicles
