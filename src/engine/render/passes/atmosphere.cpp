/*
 * Blends the sky and light for a sun's height from a short table of looks, each keyed by the sine
 * of the sun's angle. `Under` reads the sun's direction, has `AtHeight` mix the two rows about
 * that height, then sets what the table leaves out: directions, darkness and flags. `Plain` is
 * fixed by hand, but for a room light from the bright end of the same table. No state is kept
 * between calls.
 */
#include "engine/render/passes/atmosphere.h"

#include "engine/render/light.h"

namespace engine {
namespace {

// Already of unit length to within a thousandth, so `Under` uses it without normalizing.
constexpr Vec3 kToMoon{-0.45f, 0.62f, 0.643f};
// The table's row at this height has a black key light, so the jump from the sun's direction to
// the moon's is not seen.
constexpr float kSunset = -0.02f;  // where the moon takes over
/// A lower sun would draw out its shadows into streaks.
constexpr float kLowestLight = 0.14f;

// Rows must stand in rising order of height, as `AtHeight` walks them from the first.
struct Hour {
  float sunHeight;  // the sine of its angle over the horizon
  Atmosphere look;
};

// clang-format off
constexpr Hour kHours[] = {
  {-0.26f, {.keyLight{0.07f, 0.09f, 0.16f}, .skyLight{0.06f, 0.08f, 0.18f}, .groundLight{0.04f, 0.045f, 0.09f},
            .roomLight{0.045f, 0.06f, 0.12f}, .zenith{0.05f, 0.07f, 0.19f}, .horizon{0.15f, 0.19f, 0.34f},
            .halo{0, 0, 0}, .cloud{0.2f, 0.24f, 0.39f}, .cloudShade{0.12f, 0.15f, 0.28f}}},
  {-0.12f, {.keyLight{0.04f, 0.05f, 0.09f}, .skyLight{0.13f, 0.13f, 0.27f}, .groundLight{0.08f, 0.07f, 0.13f},
            .roomLight{0.09f, 0.09f, 0.15f}, .zenith{0.11f, 0.13f, 0.33f}, .horizon{0.43f, 0.32f, 0.48f},
            .halo{0.42f, 0.16f, 0.03f}, .cloud{0.52f, 0.34f, 0.48f}, .cloudShade{0.22f, 0.19f, 0.37f}}},
  {kSunset, {.keyLight{0, 0, 0}, .skyLight{0.33f, 0.26f, 0.38f}, .groundLight{0.22f, 0.15f, 0.17f},
            .roomLight{0.24f, 0.19f, 0.2f}, .zenith{0.24f, 0.28f, 0.55f}, .horizon{0.9f, 0.57f, 0.5f},
            .halo{0.55f, 0.26f, -0.05f}, .cloud{1, 0.62f, 0.52f}, .cloudShade{0.5f, 0.36f, 0.53f}}},
  {0.08f, {.keyLight{1.6f, 0.78f, 0.26f}, .skyLight{0.39f, 0.35f, 0.5f}, .groundLight{0.36f, 0.27f, 0.25f},
            .roomLight{0.48f, 0.37f, 0.3f}, .zenith{0.33f, 0.45f, 0.74f}, .horizon{0.98f, 0.75f, 0.58f},
            .halo{0.45f, 0.24f, -0.02f}, .cloud{1, 0.83f, 0.67f}, .cloudShade{0.7f, 0.56f, 0.64f}}},
  {0.28f, {.keyLight{1.25f, 0.95f, 0.52f}, .skyLight{0.39f, 0.45f, 0.62f}, .groundLight{0.46f, 0.39f, 0.34f},
            .roomLight{0.68f, 0.62f, 0.55f}, .zenith{0.31f, 0.56f, 0.88f}, .horizon{0.89f, 0.87f, 0.82f},
            .halo{0.3f, 0.22f, 0.06f}, .cloud{1, 0.97f, 0.9f}, .cloudShade{0.78f, 0.78f, 0.86f}}},
  {0.6f, {.keyLight{0.98f, 0.83f, 0.55f}, .skyLight{0.4f, 0.48f, 0.65f}, .groundLight{0.52f, 0.47f, 0.39f},
            .roomLight{0.75f, 0.7f, 0.63f}, .zenith{0.32f, 0.6f, 0.91f}, .horizon{0.78f, 0.89f, 0.97f},
            .halo{0.25f, 0.2f, 0.08f}, .cloud{1, 1, 1}, .cloudShade{0.77f, 0.83f, 0.93f}}},
};
// clang-format on

constexpr Vec3 Atmosphere::*kBlended[] = {
    &Atmosphere::keyLight,  &Atmosphere::skyLight, &Atmosphere::groundLight,
    &Atmosphere::roomLight, &Atmosphere::zenith,   &Atmosphere::horizon,
    &Atmosphere::halo,      &Atmosphere::cloud,    &Atmosphere::cloudShade,
};

// A height of 0.18 stops at the row for 0.28, takes 0.08 as the earlier one, and mixes them half
// and half.
Atmosphere AtHeight(float sunHeight) {
  // Starting at the second row and stopping at the last keeps both neighbours inside the table,
  // even for heights beyond its ends.
  const Hour* later = kHours + 1;
  while (later + 1 != std::end(kHours) && later->sunHeight < sunHeight) ++later;
  const Hour* earlier = later - 1;
  const float fraction = InverseLerp(earlier->sunHeight, later->sunHeight, sunHeight);
  Atmosphere blend;
  // A colour that is missing from `kBlended` would not be taken from the table.
  for (auto part : kBlended) blend.*part = Lerp(earlier->look.*part, later->look.*part, fraction);
  return blend;
}

}  // namespace

Atmosphere Atmosphere::Under(const Sun& sun) {
  // The sun's forward is the way its light travels, so its opposite points to the sun, and the y
  // of that is the sine that the table is keyed by.
  const Vec3 toSun = -sun.object.Forward();
  Atmosphere now = AtHeight(toSun.y);
  now.toSun = toSun;
  now.darkness = sun.Darkness();
  now.hasSky = true;
  now.castsShadows = toSun.y > kSunset;
  // A sun at 0.05 lights as if from 0.14, while `toSun` keeps its true height. Raising y changes
  // the length, hence the normalizing.
  now.toKeyLight =
      now.castsShadows ? Normalized(Vec3(toSun.x, glm::max(toSun.y, kLowestLight), toSun.z)) : kToMoon;
  return now;
}

Atmosphere Atmosphere::Plain() {
  return {.keyLight{0.68f, 0.62f, 0.52f},
          .skyLight{0.47f, 0.48f, 0.53f},
          .groundLight{0.3f, 0.27f, 0.26f},
          .roomLight = AtHeight(1).roomLight,
          .toKeyLight = Normalized(Vec3(0.4f, 0.8f, -0.5f))};
}

}  // namespace engine
