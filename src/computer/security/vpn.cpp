#include "computer/security/vpn.h"

#include "engine/ui/controls/button.h"

namespace computer {

Vpn::Vpn(engine::Object& object, engine::Object& vpnIcon) : Component(object), vpnIcon(vpnIcon) {
  vpnButton.clicked.Listen(*this, &Vpn::VpnButton);
}

// The mark on the taskbar follows too: only this window switches the VPN.
void Vpn::Update(float) {
  vpnOn.SetActive(vpnOnline);
  vpnIcon.SetActive(vpnOnline);
  vpnOff.SetActive(!vpnOnline);
  vpnButton.SetOn(vpnOnline);
}

}  // namespace computer
