#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace vehicles {

class RearWheelDrive;

/// The ground in front of a pump, where a car stands to be served. In data, on the trigger:
/// `<car-gas-area/>`.
class CarGasArea : public engine::Component, public engine::ContactListener {
 public:
  explicit CarGasArea(engine::Object& object) : Component(object) {}

  /// The car that came last of those that still stand here, or none.
  engine::Ref<RearWheelDrive> myCar;

 private:
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;
  void Choose();

  // A car touches the area with several solids; it has left once none of them is inside.
  struct Inside {
    engine::Ref<RearWheelDrive> car;
    int colliders = 0;
  };
  std::vector<Inside> inside;  // in the order the cars came
};

/// A pump at the fuel station, which serves the car in its area. In data, on the pump: `<gas-machine/>`,
/// with the area as a child named carGasArea.
class GasMachine : public engine::Component {
 public:
  explicit GasMachine(engine::Object& object);

  CarGasArea& carGasArea;
};

/// The one panel of all pumps: an amount, its price, and the fill. In data, on the panel:
/// `<gasoline-panel fuel-price="1.2"/>`, the dollars that one unit of the tank costs.
class OpenGasolinePanel : public engine::Component, public engine::Shared<OpenGasolinePanel> {
 public:
  OpenGasolinePanel(engine::Object& object, const engine::DataNode& node);

  void OpenGasoline(RearWheelDrive& car);
  void Fuel();
  void CloseFuelPanel();

  engine::Object& panel;
  engine::Slider& fuelSlider;
  float currentFuel = 0;
  const float fuelPrice;
  float totalFuelPrice = 0;
  engine::Ref<RearWheelDrive> currentCar;

 private:
  void Update(float dt) override;

  engine::Object& fuelGauge;
  engine::Text& fuelPriceTxt;
  engine::Button& fillBTN;
};

/// "E" at a pump.
void UseGasPump(engine::Object& pump);

}  // namespace vehicles
