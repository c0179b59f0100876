#pragma once

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"

namespace foundation {

/// The pause menu's pages and settings. Each setting acts, and is stored, as it is changed.
class InGameMenuSettings : public engine::Component {
 public:
  explicit InGameMenuSettings(engine::Object& object);

 private:
  void Start() override { FirstWork(); }
  void Update(float dt) override;

  /// Applies what is stored. What is not stored is as the screen has it.
  void FirstWork();
  void BindSliders();
  void BindSwitches();
  void BindFrameRate();
  void VSYNCSET(int index);

  engine::Slider& sensivitiySlider = Find<engine::Slider>("sensivitiySlider");
  engine::Slider& volumeSlider = Find<engine::Slider>("volumeSlider");
  engine::Dropdown& vsyncDropdown = Find<engine::Dropdown>("vsyncDropdown");
  engine::Object& areYouSurePanel = Find("areYouSurePanel");
};

}  // namespace foundation
