/*
 * Turns one switch and the player's side into outlines on the bots of the other side, and adds
 * viruses as it starts and at each press. The button only flips walHackOn; Update works out the
 * outlines, the status objects and the label from it.
 */
#include "computer/security/wall_hack.h"

#include "computer/security/avest.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/translation.h"

namespace computer {
namespace {

using engine::Tr;

constexpr int kVirusesOnFirstRun = 250;
constexpr int kVirusesASwitch = 20;

}  // namespace

WallHack::WallHack(engine::Object& object) : Component(object) {
  switchBtn.clicked.Listen(*this, &WallHack::WallHackButton);
  Find<engine::Button>("titleBar/ClosePanel").clicked.Listen(*this, &WallHack::CloseWallHack);
}

void WallHack::Start() { Avest::Instance->AddVirus(kVirusesOnFirstRun); }

void WallHack::WallHackButton() {
  walHackOn = !walHackOn;
  // Switching off counts too: on and off again adds 40 to the 250 of the start.
  Avest::Instance->AddVirus(kVirusesASwitch);
}

void WallHack::CloseWallHack() {
  walHackOn = false;
  ShowOutlines(false, false);
}

void WallHack::ShowOutlines(bool t, bool ct) const {
  for (engine::Outline* outline : tEnemy) {
    // Slots are null until the shooter fills them.
    if (outline) outline->SetEnabled(t);
  }
  for (engine::Outline* outline : ctEnemy) {
    if (outline) outline->SetEnabled(ct);
  }
}

// The other side shows through walls: the side that the player does not play on.
void WallHack::Update(float) {
  walHackOnlineObj.SetActive(walHackOn);
  walHackOfflineOBj.SetActive(!walHackOn);
  // With no side given yet, the player counts as not playing T.
  const bool playsT = isT && *isT;
  ShowOutlines(walHackOn && !playsT, walHackOn && playsT);
  if (shownOn.Changes(walHackOn)) switchBtn.Label().SetText(walHackOn ? Tr("Turn off") : Tr("Turn on"));
}

}  // namespace computer
