#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"

namespace computer {

/// The VPN: a switch that hides where the computer is, which the dark web asks for. It is off whenever the
/// game starts.
class Vpn : public engine::Component, public engine::Shared<Vpn> {
 public:
  /// `vpnIcon` is the mark on the taskbar that it is on.
  Vpn(engine::Object& object, engine::Object& vpnIcon);

  void VpnButton() { vpnOnline = !vpnOnline; }

  bool vpnOnline = false;

 private:
  void Update(float dt) override;

  engine::Object& vpnOn = Find("vpnOn");
  engine::Object& vpnOff = Find("vpnOff");
  engine::Object& vpnIcon;
  engine::Button& vpnButton = Find<engine::Button>("VpnButton");
};

}  // namespace computer
