#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {
class Camera;
}  // namespace engine

namespace games {

/// Makes the root of a game inside the computer under `parent`: a world of its own, with its own physics,
/// navigation and cameras, which nothing of the town meets or sees. It stays hidden until its window starts
/// it.
engine::Object& AddGameWorld(engine::Object& parent, std::string name);

/// Gives the camera a picture of that many pixels, which the window's "GameRawImage" shows. The camera draws
/// into nothing else.
void ShowInWindow(engine::Camera& camera, engine::Object& window, glm::ivec2 pixels);

/// Gives the camera's picture the shape of the room that the window's picture has, at the same height, so
/// that no black band shows beside it. Nothing changes while the room keeps its shape.
void FitPictureToWindow(engine::Camera& camera, const engine::Object& picture);

/// The first shown object below `within` (itself included) with that tag, in the order of the tree, or none.
/// A game looks only in its own world.
engine::Object* FindTagged(engine::Object& within, std::string_view tag);

}  // namespace games
