#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/shared.h"

namespace engine {

enum class Quality { low, medium, high };

enum class PointerImage { arrow, hand, move, text };

/// What the game asks of the picture. The window and the renderer follow it, where there are any.
class Display : public Shared<Display> {
 public:
  explicit Display(glm::ivec2 size) : size(size) {}

  /// The window's size in pixels, which the window keeps up to date.
  glm::ivec2 size;
  /// The sizes that the player can choose from, smallest first.
  std::vector<glm::ivec2> resolutions{{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};
  /// When not zero: the window's size, or in full screen the size that the world is drawn at.
  glm::ivec2 wantedResolution{0};
  bool fullscreen = false;
  PointerImage pointerImage = PointerImage::arrow;

  Quality quality = Quality::medium;
  bool antialiasing = false;
  bool postProcessing = true;  // the colour grade, and the two below
  bool bloom = false;
  bool motionBlur = false;
  /// Scales how far away details such as grass are drawn; 0 leaves them out.
  float detailReach = 1;
};

}  // namespace engine
