/*
 * Keeps three things in step while a character is chosen: the toggles, the stored gender and the
 * figure in the room. A toggle that goes on stores its gender, and the figure is then chosen from
 * the store. Leaving is reported through events, and the owner decides what follows.
 */
#include "foundation/menu/character_choice.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/gender.h"

namespace foundation {
namespace {

using engine::Button;
using engine::Toggle;

constexpr float kWavingSeconds = 1.5f;

}  // namespace

CharacterChoice::CharacterChoice(engine::Object& object, engine::Object& room)
    : Component(object),
      editCharacterCamera(room.Find("editCharacterCamera")),
      man(room.Find("man")),
      woman(room.Find("woman")) {
  Find<Toggle>("SetMale").changed.Listen([this](bool on) {
    // Toggles report going off as well, and only the one that goes on may set the gender.
    if (on) SetGender(kMale);
  });
  Find<Toggle>("SetWoman").changed.Listen([this](bool on) {
    if (on) SetGender(kWoman);
  });
  Find<Button>("BackButton").clicked.Listen(*this, &CharacterChoice::BackButton);
  Find<Button>("LoadButton").clicked.Listen([this] { confirmed.Raise(); });
}

void CharacterChoice::Open() {
  editCharacterCanvas.SetActive(true);
  editCharacterCamera.SetActive(true);
  // The wipe has taken the stored choice, but whoever is on show stays.
  const bool isWoman = woman.IsActive();
  Find<Toggle>(isWoman ? "SetWoman" : "SetMale").SetOn(true);
  // Called directly so that the store is written even if the toggle was already on and reports no
  // change.
  SetGender(isWoman ? kWoman : kMale);
}

void CharacterChoice::SetGender(std::string_view gender) {
  kPlayerGender.Set(gender);
  ShowCharacter();
}

// A figure waves when it is shown.
void CharacterChoice::ShowCharacter() {
  man.SetActive(!PlayerIsWoman());
  woman.SetActive(PlayerIsWoman());
  // Switching figures restarts the wait: a switch one second in moves the idle trigger from 1.5 to
  // 2.5 seconds.
  settling.Cancel();
  settling = CallAfter(kWavingSeconds, [this] {
    (man.IsActive() ? man : woman).GetBelow<engine::Animator>()->SetTrigger("setidle");
  });
}

void CharacterChoice::BackButton() {
  editCharacterCanvas.SetActive(false);
  editCharacterCamera.SetActive(false);
  closed.Raise();
}

}  // namespace foundation
