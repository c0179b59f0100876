#pragma once

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/toggle.h"

namespace foundation {

/// The picture's options in the menu. Each acts, and is stored, as it is chosen.
class Settings : public engine::Component {
 public:
  using Component::Component;

  /// Writes what the controls show.
  void StoreAll() const;
  bool HasOpenList() const;
  void CloseOpenList();

 private:
  void OnCreate() override;

  void ListResolutions();
  void SetQuality(int index);
  void SetResolution(int index);
  void SetFullscreen(bool on);
  void SetAntiAlising(bool on);

  engine::Dropdown& qualityDropdown = Find<engine::Dropdown>("qualityDropdown");
  engine::Dropdown& resolutionDropdown = Find<engine::Dropdown>("resolutionDropdown");
  engine::Toggle& fullscreenToggle = Find<engine::Toggle>("fullscreenToggle");
  engine::Toggle& removeGrassToggle = Find<engine::Toggle>("removeGrassToggle");
  engine::Toggle& antialisingToggle = Find<engine::Toggle>("antialisingToggle");
  std::vector<glm::ivec2> resolutions;
};

}  // namespace foundation
