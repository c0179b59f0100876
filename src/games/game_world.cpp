#include "games/game_world.h"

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

void ShowInWindow(engine::Camera& camera, engine::Object& window, glm::ivec2 pixels) {
  camera.target = std::make_shared<engine::Texture>(pixels);
  camera.postProcessing = false;
  window.Find<engine::Image>("GameRawImage").SetPicture(camera.target);
}

void FitPictureToWindow(engine::Camera& camera, const engine::Object& picture) {
  const engine::Vec2 room = picture.Require<engine::Element>().LastSize();
  if (!camera.target || !(room.x >= 1 && room.y >= 1)) return;  // not laid out yet
  const glm::ivec2 size = camera.target->Size();
  const int width = static_cast<int>(std::lround(static_cast<float>(size.y) * room.x / room.y));
  if (width == size.x || width < 1) return;
  camera.target->Resize({width, size.y});
  camera.RequestPicture();
}

engine::Object* FindTagged(engine::Object& within, std::string_view tag) {
  if (within.tag == tag) return &within;
  for (const auto& child : within.Children()) {
    if (!child->IsActive()) continue;
    if (engine::Object* found = FindTagged(*child, tag)) return found;
  }
  return nullptr;
}

}  // namespace games
