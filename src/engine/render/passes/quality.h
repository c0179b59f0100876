#pragma once

#include "engine/render/display.h"

namespace engine {

/// What a quality level spends.
struct QualityLevel {
  float resolution;  // of the screen's, each way
  int shadowSize;    // texels each way; 0 for no shadows
  float shadowReach;
  int shadowTaps;
  int lampsInView;
  int lampsInDraw;
  float smallestSeen;  // the radius of a thing, over half of the height of the view
  float indoorReach;   // from how far outside a room its contents are drawn
  float detailReach;
  bool blendsMipmaps;
};

inline const QualityLevel& CurrentQuality() {
  static constexpr QualityLevel kLevels[] = {
      {0.7f, 0, 0, 0, 6, 4, 0.014f, 10, 0.6f, false},
      {1, 2048, 36, 2, 12, 8, 0.008f, 16, 1, false},
      {1, 4096, 52, 4, 24, 8, 0.004f, 30, 1.5f, true},
  };
  return kLevels[static_cast<int>(Display::Instance->quality)];
}

}  // namespace engine
