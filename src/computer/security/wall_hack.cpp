#include "computer/security/wall_hack.h"

#include "computer/security/avest.h"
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
  Avest::Instance->AddVirus(kVirusesASwitch);
}

void WallHack::Update(float) {
  walHackOnlineObj.SetActive(walHackOn);
  walHackOfflineOBj.SetActive(!walHackOn);
  if (shownOn.Changes(walHackOn)) switchBtn.Label().SetText(walHackOn ? Tr("Turn off") : Tr("Turn on"));
}

}  // namespace computer
