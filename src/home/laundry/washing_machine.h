#pragma once

#include "engine/audio/audio_source.h"
#include "player/bag/container.h"
#include "player/items/parts.h"

namespace home {

/// Holds three garments and washes their dirt away. A wash that is running is not saved.
class WashingMachine : public player::Container, public player::ItemBehaviour {
 public:
  explicit WashingMachine(engine::Object& object);

  std::string_view WhyNotStowed(player::Stowing stowing) const override;

  void StartWashMachine();
  bool IsWashing() const { return machineWashTimer > 0; }
  float SecondsLeft() const { return machineWashTimer; }

 private:
  void Update(float dt) override;

  float machineWashTimer = 0;
  engine::Object& rotor = Find("rotor");
  engine::AudioSource& machineStartSource = object.Add<engine::AudioSource>();
};

void UseWashingMachine(player::Parts& part);

}  // namespace home
