/*
 * Switches the desktop's picture to match the chosen toggle and stores its number. Choices and
 * pictures are paired by position, so both lists must keep the same order. Load switches on the
 * stored choice's toggle, whose listener then calls SetWallpaper.
 */
#include "computer/apps/wallpapers.h"

#include "computer/desktop/monitor_canvas_obj.h"
#include "engine/store/key.h"
#include "engine/ui/controls/toggle.h"

namespace computer {
namespace {

using engine::Toggle;

constexpr engine::Key<int> kWallpaper{"wallpapersnumber"};

}  // namespace

Wallpapers::Wallpapers(engine::Object& object)
    : Component(object), allWallpapers(MonitorCanvasObj::Instance->desktop.Find("allWallpapers")) {
  for (int num = 0; const auto& choice : choices.Children()) {
    choice->Require<Toggle>().changed.Listen(*this, [this, num = num++](bool isOn) {
      if (isOn) SetWallpaper(num);
    });
  }
}

void Wallpapers::SetWallpaper(int num) {
  kWallpaper.Set(num);
  for (int i = 0; const auto& picture : allWallpapers.Children()) picture->SetActive(i++ == num);
}

void Wallpapers::Load() {
  const std::optional<int> stored = kWallpaper.Find();
  if (!stored) return;
  const auto& all = choices.Children();
  // A number from outside the list is ignored: with 5 choices, 0 to 4 pass.
  if (*stored < 0 || *stored >= std::ssize(all)) return;
  for (int num = 0; const auto& choice : all) choice->Require<Toggle>().SetOn(num++ == *stored);
}

}  // namespace computer
