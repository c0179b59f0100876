#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {
class Camera;
class Element;
}  // namespace engine

namespace games {

/// Makes the root of a game inside the computer under `parent`: a world of its own, with its own physics,
/// navigation and cameras, which nothing of the town meets or sees. It stays hidden until its window starts
/// it.
engine::Object& AddGameWorld(engine::Object& parent, std::string name);

/// Gives the camera a picture `height` pixels tall, which the window's "GameRawImage" shows. The picture
/// keeps the shape of the room it is shown in, as wide as that makes it, so that the game fills its window
/// at any size of the screen. The camera draws into nothing else.
void ShowInWindow(engine::Camera& camera, engine::Object& window, int height);

/// Makes a camera's picture as wide as the element that shows it, for its height.
class PictureFit : public engine::Component {
 public:
  static constexpr int kWidest = 4096;

  PictureFit(engine::Object& object, engine::Camera& camera, const engine::Element& room, int height);

  /// Its width for a room of that size: the last one while the room has none.
  static int WidthFor(engine::Vec2 room, int height, int last);

 private:
  void LateUpdate(float dt) override;

  engine::Camera& camera;
  const engine::Element& room;
  const int height;
};

/// The first shown object below `within` (itself included) with that tag, in the order of the tree, or none.
/// A game looks only in its own world.
engine::Object* FindTagged(engine::Object& within, std::string_view tag);

}  // namespace games
