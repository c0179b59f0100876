#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace home {

/// The phone's three paid services for the current car: put it back on its wheels, bring it fuel, or tow it
/// to the current home. Each is paid from the card, and done behind the fade, one at a time.
class CarServices : public engine::Component {
 public:
  explicit CarServices(engine::Object& object);

  void FlipCarNormal();
  void AddCarGasoline();
  void BackCarHome();

  /// A service is under way.
  bool someButtonClicked = false;

 private:
  struct Service {
    float price;
    std::string_view clip;
    /// Writes what the service leaves the car with, in the same commit as its payment.
    void (*keep)();
    void (*effect)();
  };

  void LateUpdate(float dt) override;
  void Buy(const Service& service);
  engine::Routine Run(Service service);

  engine::Object& playerInCarErrorPanel = Find("playerInCarErrorPanel");
};

}  // namespace home
