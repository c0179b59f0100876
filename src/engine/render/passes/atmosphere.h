#pragma once

#include "engine/core/math.h"

namespace engine {

class Sun;

/// The sky and the light at one height of the sun. Lights are linear; the sky's colours are as shown.
struct Atmosphere {
  static Atmosphere Under(const Sun& sun);
  /// An even, friendly light for a world without a sun.
  static Atmosphere Plain();

  Vec3 keyLight;  // the sun's, or the moon's
  Vec3 skyLight;
  Vec3 groundLight;
  Vec3 roomLight;
  Vec3 zenith;
  Vec3 horizon;  // and the fog
  Vec3 halo;     // about the sun
  Vec3 cloud;
  Vec3 cloudShade;

  Vec3 toKeyLight = kUp;
  Vec3 toSun = kUp;
  float darkness = 0;
  bool hasSky = false;
  bool castsShadows = false;
};

}  // namespace engine
