/*
 * Paints a tiling picture of clouds once on the processor and then draws the sky from it with one
 * fragment shader. The constructor uploads what PaintClouds returns, and Draw binds that texture,
 * hands over the colours and directions of the atmosphere and lets the cover run the shader. The
 * picture and the shader share a convention: red decides where a cloud covers the sky, and green
 * how dark it is.
 */
#include "engine/render/passes/sky.h"

#include <cmath>

#include "engine/render/gl/state.h"
#include "engine/render/passes/tiling_noise.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int kCloudSize = 256;
constexpr double kCloudCrossing = 1400;  // seconds for the wind to carry the clouds once around

// Haze is one minus the height to the fourth power, so halfway up, at 0.5, only 0.0625 of the
// horizon's colour is left. Clouds are looked up at the direction divided by height plus 0.22,
// which keeps the divisor above zero at the horizon. Stars and moon stay dark until uDarkness
// passes 0.75.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uClouds;
uniform mat4 uClipToDirection;
uniform vec3 uZenith, uHorizon, uHalo, uCloud, uCloudShade, uToSun, uToMoon;
uniform float uDarkness, uDrift;

in vec2 vClip;
out vec4 oColor;

float Hash(vec3 cell) {
  cell = fract(cell * 0.1031);
  cell += dot(cell, cell.zyx + 31.32);
  return fract((cell.x + cell.y) * cell.z);
}

float Stars(vec3 direction) {
  vec3 place = direction * 90.0;
  vec3 offset = fract(place) - 0.5;
  return saturate(Hash(floor(place)) * 14.0 - 13.0) * saturate(1.5 - dot(offset, offset) * 34.0);
}

float SquaredDistance(vec3 a, vec3 b) { return dot(a - b, a - b); }

void main() {
  vec3 direction = normalize((uClipToDirection * vec4(vClip, 1.0, 1.0)).xyz);
  float height = max(direction.y, 0.0);
  float haze = 1.0 - height;
  haze *= haze;
  haze *= haze;
  vec3 color = mix(uZenith, uHorizon, haze);

  float aboveGround = saturate(direction.y * 30.0);
  float fromSun = SquaredDistance(direction, uToSun);
  vec3 halo = uHalo * (0.55 / (1.0 + fromSun * 5.0) * (0.3 + 0.7 * haze) + 0.9 / (1.0 + fromSun * 110.0));
  color += halo * aboveGround;
  color = mix(color, vec3(1.0, 0.97, 0.85), saturate((0.0013 - fromSun) * 3500.0) * saturate(direction.y * 90.0));

  float night = saturate(uDarkness * 4.0 - 3.0);
  float fromMoon = SquaredDistance(direction, uToMoon);
  float moon = saturate((0.001 - fromMoon) * 9000.0) *
               (0.08 + saturate((SquaredDistance(direction, uToMoon + vec3(0.017, 0.008, 0.004)) - 0.0007) * 7000.0));
  color += vec3(0.9, 0.9, 0.8) * (night * (Stars(direction) * (1.0 - haze) + moon + 0.1 / (1.0 + fromMoon * 150.0)));

  vec2 cloud = texture(uClouds, direction.xz / (height + 0.22) * 0.22 + vec2(uDrift, 0.0)).rg;
  float cover = smoothstep(0.57, 0.63, cloud.r) * saturate(height * 9.0 - 0.15);
  color = mix(color, mix(uCloud, uCloudShade, saturate(cloud.g * 4.5 - 2.55)) + halo * 0.5, cover * 0.92);

  // A little noise hides the bands in so smooth a gradient.
  float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
  oColor = vec4(Grade(color, gl_FragCoord.xy) + dither / 255.0, 1.0);
}
)";

/// Red is how thick the cloud is, and green the same without its fine detail, which shades its belly.
Pixels PaintClouds() {
  Pixels pixels = Pixels::Blank(glm::ivec2(kCloudSize));
  for (int y = 0; y < kCloudSize; ++y) {
    for (int x = 0; x < kCloudSize; ++x) {
      const Vec2 uv = Vec2(x, y) / static_cast<float>(kCloudSize);
      // Where the noise is 0 this gives 0.5, below the 0.57 at which the shader begins to show
      // cloud, so that clear sky lies between the clouds.
      const float body =
          0.5f + 0.24f * TilingNoise(uv, {7, 7}, 1) + 0.14f * TilingNoise(uv + 0.3f, {15, 15}, 2);
      const float detail = 0.07f * TilingNoise(uv, {33, 33}, 3) + 0.03f * TilingNoise(uv, {70, 70}, 4);
      pixels.At({x, y})[0] = static_cast<std::uint8_t>(Clamp01(body + detail) * 255);
      // Green keeps two fifths of the detail. The shader starts to shade at about 0.57 and reaches
      // the full shade at about 0.79.
      pixels.At({x, y})[1] = static_cast<std::uint8_t>(Clamp01(body + detail * 0.4f) * 255);
    }
  }
  return pixels;
}

}  // namespace

Sky::Sky() : program(Cover::kVertexShader, kFragmentShader, kViewShaderPrelude) {
  glBindTexture(GL_TEXTURE_2D, clouds);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kCloudSize, kCloudSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               PaintClouds().rgba.data());
  // There is one level and no mipmaps, so the filter must not ask for them. Repeating is needed
  // because lookups reach from -1 to 2: up to 1 either way at the horizon, plus the drift.
  gl::SetSampling(GL_LINEAR, GL_REPEAT);
}

void Sky::Draw(const View& view, const Atmosphere& atmosphere) const {
  program.Use();
  view.SetUniforms(program);
  program.Set("uClipToDirection", glm::inverse(view.DirectionToClip()));
  program.Set("uZenith", atmosphere.zenith);
  program.Set("uHorizon", atmosphere.horizon);
  program.Set("uHalo", atmosphere.halo);
  program.Set("uCloud", atmosphere.cloud);
  program.Set("uCloudShade", atmosphere.cloudShade);
  program.Set("uToSun", atmosphere.toSun);
  program.Set("uToMoon", atmosphere.toKeyLight);
  program.Set("uDarkness", atmosphere.darkness);
  // The remainder is taken in double before it is narrowed, so that a long run does not make the
  // drift jerky. After 2100 seconds it is 0.5, and the step from 1 back to 0 does not show in a
  // repeating texture.
  program.Set("uDrift", static_cast<float>(std::fmod(Time::Instance->Now() / kCloudCrossing, 1.0)));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, clouds);
  cover.Draw();
}

}  // namespace engine
