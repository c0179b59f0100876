/*
 * Shows a translated help text in a popup and keeps that popup beside the pointer and inside the
 * canvas.
 */
#include "computer/desktop/computer_hover_manager.h"

#include "engine/ui/canvas.h"

namespace computer {
namespace {

using engine::Vec2;

constexpr Vec2 kFromPointer{30, 30};
constexpr float kMargin = 8;

}  // namespace

void ComputerHoverManager::OpenHoverPanel(std::string_view english) {
  contentTxt.SetTranslated(english);
  object.SetActive(true);
}

void ComputerHoverManager::LateUpdate(float) {
  const engine::Canvas& screen = *computerHoverObj.GetCanvas();
  const Vec2 size = computerHoverObj.Frame().size;
  // With the pointer at (600, 300), a popup of 200 by 40 goes to (630, 230), so its lower edge is
  // 30 units above the pointer.
  const Vec2 wanted = screen.PointerPosition() + Vec2(kFromPointer.x, -kFromPointer.y - size.y);
  computerHoverObj.SetOffset(glm::clamp(wanted, Vec2(kMargin), screen.Units() - size - kMargin));
}

}  // namespace computer
