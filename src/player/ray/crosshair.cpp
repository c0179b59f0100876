/*
 * Shows what the ray found in each frame: the name, the dot's state, the outline and the ring. One
 * outline is lit at a time and `_outline` remembers which, so the old one is put out before the
 * new one lights.
 */
#include "player/ray/crosshair.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"

namespace player {

Crosshair::Crosshair(engine::Object& object)
    : Component(object),
      ballAnim(ball.Require<engine::Animator>()),
      iteminfoTxt(Find<engine::Text>("iteminfoTxt")),
      takeItemProgress(Find<engine::Progress>("takeItemProgress")) {}

void Crosshair::Hover(const engine::Object* hovered, std::string_view name) {
  iteminfoTxt.SetText(name);
  ballAnim.SetBool("on", hovered != nullptr);

  engine::Outline* outline = hovered ? hovered->Get<engine::Outline>() : nullptr;
  // While the aim rests on the same thing, neither outline is touched.
  if (_outline == outline) return;
  if (_outline) _outline->SetEnabled(false);
  _outline = outline;
  if (_outline) _outline->SetEnabled(true);
}

void Crosshair::ShowTakeProgress(std::optional<float> progress) {
  takeItemProgress.object.SetActive(progress.has_value());
  if (progress) takeItemProgress.SetValue(*progress);
}

}  // namespace player
