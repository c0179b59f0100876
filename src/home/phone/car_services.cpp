/*
 * Sells three services for the current car and carries them out behind a fade. Each button
 * describes its service to Buy, which checks and charges the card, stores the outcome through keep
 * and starts Run. Run applies the visible effect one second into the fade and ends three seconds
 * later. someButtonClicked is set in Buy and cleared at the end of Run, so no second service
 * starts in between.
 */
#include "home/phone/car_services.h"

#include "engine/animation/animator.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "vehicles/car_manager.h"
#include "vehicles/enter_car_camera.h"
#include "vehicles/rear_wheel_drive.h"

namespace home {
namespace {

using foundation::Clip;
using vehicles::CarManager;

constexpr float kFlipPrice = 4.99f;
constexpr float kFuelPrice = 89.2f;
constexpr float kTowPrice = 51.99f;
constexpr float kEmptyEnough = 1;  // of fuel, at most, for the fuel service

// Counts from the attempt to get in, so a service cannot begin while the player is still entering.
bool IsInACar() {
  const vehicles::EnterCarCamera& seat = *CarManager::Instance->rearWheelDrive->enterCarCamera;
  return seat.tryEnterCar || seat.enteredCar;
}

}  // namespace

CarServices::CarServices(engine::Object& object) : Component(object) {
  Find<engine::Button>("FlipCarNormal").clicked.Listen(*this, &CarServices::FlipCarNormal);
  Find<engine::Button>("AddCarGasoline").clicked.Listen(*this, &CarServices::AddCarGasoline);
  Find<engine::Button>("BackCarHome").clicked.Listen(*this, &CarServices::BackCarHome);
}

void CarServices::FlipCarNormal() {
  // The lambdas capture nothing, because Service holds plain function pointers and a capturing
  // lambda would not convert to one.
  Buy({kFlipPrice, Clip::carTurnRoutine, [] { CarManager::Instance->KeepFlipped(); },
       [] { CarManager::Instance->FlipCarNormal(); }});
}

void CarServices::AddCarGasoline() {
  // Buy tests this too, but without the early test the fuel warning could appear during a service
  // or inside the car.
  if (someButtonClicked || IsInACar()) return;
  // A tank at exactly 1 is still served; one at 1.5 is refused.
  if (CarManager::Instance->rearWheelDrive->fuel > kEmptyEnough) {
    foundation::Warn(engine::Tr("In order to use this system, all the gas in your car must be finished."));
    return;
  }
  Buy({kFuelPrice, Clip::carGasPumpRoutine, [] { CarManager::Instance->KeepFuelled(); },
       [] { CarManager::Instance->AddCarGasoline(); }});
}

void CarServices::BackCarHome() {
  Buy({kTowPrice, Clip::carGoHomeRoutine, [] { CarManager::Instance->KeepTowed(); },
       [] { CarManager::Instance->BackCarHome(); }});
}

void CarServices::Buy(const Service& service) {
  if (someButtonClicked || IsInACar()) return;
  const float card = foundation::kCardMoney.Get();
  // Written as a negation so that a balance that is not a number is refused as well. With 60 on
  // the card, a tow leaves 60 - 51.99 = 8.01.
  if (!(card >= service.price)) {
    foundation::Warn(engine::Tr("Not enough balance on credit card"));
    return;
  }
  foundation::kCardMoney.Set(card - service.price);
  // A game that ends during the fade still finds the car as it was paid to be.
  service.keep();
  someButtonClicked = true;
  foundation::AudioManager::Instance->PlaySound(service.clip, 1);
  // On the phone's own object, so that putting the phone away does not cut the service short.
  StartRoutine(Run(service));
}

// The service is taken by value because the routine goes on after Buy has returned, when the
// temporary that Buy was given is gone.
engine::Routine CarServices::Run(Service service) {
  engine::Animator& fade = foundation::SleepManager::Instance->faderAnim;
  fade.SetBool("on", true);
  co_await Seconds(1);
  service.effect();
  co_await Seconds(3);
  fade.SetBool("on", false);
  someButtonClicked = false;
}

void CarServices::LateUpdate(float) { playerInCarErrorPanel.SetActive(IsInACar()); }

}  // namespace home
