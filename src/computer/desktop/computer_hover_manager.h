#pragma once

#include <string>
#include <string_view>

#include "engine/core/shared.h"
#include "engine/ui/text.h"

namespace computer {

/// The popup of the hover help. It follows the pointer, above it so that a finger does not hide it.
class ComputerHoverManager : public engine::Component, public engine::Shared<ComputerHoverManager> {
 public:
  using Component::Component;

  void OpenHoverPanel(std::string_view english);
  void CloseHoverPanel() { object.SetActive(false); }

 private:
  void LateUpdate(float dt) override;

  engine::Element& computerHoverObj = object.Require<engine::Element>();
  engine::Text& contentTxt = Find<engine::Text>("contentTxt");
};

/// Explains a control while the mouse or a finger is on it: `<help text="Goes back one page"/>`.
class ComputerInfo : public engine::Component, public engine::PointerListener {
 public:
  ComputerInfo(engine::Object& object, std::string_view english) : Component(object), computerInfo(english) {}
  ComputerInfo(engine::Object& object, const engine::DataNode& node)
      : ComputerInfo(object, node.Text("text")) {}

 private:
  void OnPointerEnter(const engine::Pointer&) override {
    ComputerHoverManager::Instance->OpenHoverPanel(computerInfo);
  }
  void OnPointerExit(const engine::Pointer&) override { ComputerHoverManager::Instance->CloseHoverPanel(); }

  const std::string computerInfo;
};

}  // namespace computer
