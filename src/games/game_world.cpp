/*
 * Sets up the separate world of a game inside the computer and the picture its camera draws into.
 * ShowInWindow makes the texture at a guessed shape, and the PictureFit it adds then corrects the
 * width once the window has a size.
 */
#include "games/game_world.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"

namespace games {

engine::Object& AddGameWorld(engine::Object& parent, std::string name) {
  engine::Object& root = parent.AddChild(std::move(name), false);
  root.Add<engine::World>();
  return root;
}

void ShowInWindow(engine::Camera& camera, engine::Object& window, int height) {
  auto& image = window.Find<engine::Image>("GameRawImage");
  // Until the window is first laid out, the shape of a wide screen.
  constexpr float kFirstShape = 16.0f / 9;
  // Only the ratio of the room matters, so a height of 1 will do: a picture 720 tall starts out
  // 1280 wide.
  camera.target = std::make_shared<engine::Texture>(
      glm::ivec2(PictureFit::WidthFor(engine::Vec2(kFirstShape, 1), height, 1), height));
  camera.postProcessing = false;
  image.SetPicture(camera.target);
  window.Add<PictureFit>(camera, image, height);
}

PictureFit::PictureFit(engine::Object& object, engine::Camera& camera, const engine::Element& room,
                       int height)
    : Component(object), camera(camera), room(room), height(height) {}

int PictureFit::WidthFor(engine::Vec2 room, int height, int last) {
  // Written as a negation so that a size that is not a number also keeps the last width, and
  // nothing is divided by zero.
  if (!(room.x > 0 && room.y > 0)) return last;
  // A room of 800 by 600 and a height of 480 give 640. The lower bound keeps a very narrow room
  // from asking for no width at all.
  return std::clamp(static_cast<int>(std::lround(height * room.x / room.y)), 1, kWidest);
}

// Only a new shape of the room gives the picture a new size, and then it is drawn again at once.
void PictureFit::LateUpdate(float) {
  if (!camera.target || !room.object.IsActiveInTree()) return;
  const glm::ivec2 size = camera.target->Size();
  const int width = WidthFor(room.LastSize(), height, size.x);
  if (width == size.x) return;
  camera.target->Resize({width, height});
  camera.RequestPicture();
}

engine::Object* FindTagged(engine::Object& within, std::string_view tag) {
  // Tested before any look at activity, so `within` matches even when hidden, while a hidden child
  // is skipped with all that lies below it.
  if (within.tag == tag) return &within;
  for (const auto& child : within.Children()) {
    if (!child->IsActive()) continue;
    if (engine::Object* found = FindTagged(*child, tag)) return found;
  }
  return nullptr;
}

}  // namespace games
