/*
 * Finishes a drawn picture in passes that each cover a whole target. `Apply` gathers the bloom in
 * a small texture, if the display asks for it, works out how far the camera turned, and combines
 * both with the picture. The two small textures are reused from call to call, and the last
 * rotation and frame number are kept to measure the turn. `Stretch` stands apart and just draws a
 * picture over a target.
 */
#include "engine/render/passes/effects.h"

#include <utility>

#include "engine/render/display.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// A fixed height makes the glow spread over the same share of the picture at any resolution.
constexpr int kBloomHeight = 135;
constexpr float kBloomStrength = 0.5f;
constexpr float kShutter = 0.5f;   // the part of a frame for which it is open
constexpr float kCutDegrees = 20;  // a greater turn in one frame is a cut, and is not blurred

constexpr std::string_view kPrelude = R"(
uniform sampler2D uSource;
uniform float uUp;
uniform vec2 uStep;

vec2 UvOf(vec2 clip) { return clip * vec2(0.5, -0.5 * uUp) + 0.5; }
vec3 Read(vec2 uv) { return texture(uSource, uv).rgb; }
)";

constexpr std::string_view kStretch = R"(
in vec2 vClip;
out vec4 oColor;

void main() { oColor = vec4(Read(UvOf(vClip)), 1.0); }
)";

// Judged by the strongest channel: up to 0.8 adds nothing, 0.9 adds half of the colour, 1 adds
// all.
constexpr std::string_view kBrights = R"(
in vec2 vClip;
out vec4 oColor;

vec3 Bright(vec2 offset) {
  vec3 color = Read(UvOf(vClip) + offset * uStep);
  return color * smoothstep(0.8, 1.0, max(color.r, max(color.g, color.b)));
}

void main() {
  vec3 sum = Bright(vec2(-1, -1)) + Bright(vec2(1, -1)) + Bright(vec2(-1, 1)) + Bright(vec2(1, 1));
  oColor = vec4(sum * 0.25, 1.0);
}
)";

// The weights add up to 0.5, and each counts for two reads, so the blur keeps the brightness.
constexpr std::string_view kBlur = R"(
in vec2 vClip;
out vec4 oColor;

vec3 Pair(float reach) { return Read(UvOf(vClip) + uStep * reach) + Read(UvOf(vClip) - uStep * reach); }

void main() { oColor = vec4(Pair(0.6) * 0.24 + Pair(2.4) * 0.16 + Pair(4.4) * 0.07 + Pair(6.4) * 0.03, 1.0); }
)";

// Steps from the pixel towards where its direction was seen before the turn; a single tap reads
// just the pixel. Bloom fills part of what is left up to white: 0.8 with a bloom of 0.5 gives 0.9.
constexpr std::string_view kCombine = R"(
uniform sampler2D uBloom;
uniform float uBloomStrength;
uniform mat4 uTurn;
uniform int uTaps;

in vec2 vClip;
out vec4 oColor;

void main() {
  vec2 uv = UvOf(vClip);
  vec4 before = uTurn * vec4(uv * 2.0 - 1.0, 1.0, 1.0);
  vec2 stride = (before.xy / before.w * 0.5 + 0.5 - uv) / float(uTaps);
  vec3 color = vec3(0.0);
  for (int i = 0; i < uTaps; ++i) color += Read(uv + stride * float(i));
  color /= float(uTaps);
  oColor = vec4(color + (1.0 - color) * texture(uBloom, uv).rgb * uBloomStrength, 1.0);
}
)";

}  // namespace

Effects::Effects()
    : stretch(Cover::kVertexShader, kStretch, kPrelude),
      brights(Cover::kVertexShader, kBrights, kPrelude),
      blur(Cover::kVertexShader, kBlur, kPrelude),
      combine(Cover::kVertexShader, kCombine, kPrelude) {}

// The caller must have put the program in use and set its other uniforms. `uSource` is never set,
// and so reads texture unit 0.
void Effects::Run(const gl::Program& program, Texture& source, const gl::Target& target) const {
  source.Bind();
  target.Bind();
  program.Set("uUp", target.Up());
  cover.Draw();
}

void Effects::Stretch(Texture& picture, const gl::Target& target) const {
  stretch.Use();
  Run(stretch, picture, target);
}

void Effects::GatherBloom(Texture& picture) {
  // A picture of 1920 by 1080 gives 240 by 135; a very narrow one still gets a pixel of width.
  const glm::ivec2 size(glm::max(picture.Size().x * kBloomHeight / picture.Size().y, 1), kBloomHeight);
  const Vec2 texel = 1.0f / Vec2(size);
  bloom.Resize(size);
  halfBlurred.Resize(size);
  brights.Use();
  brights.Set("uStep", texel * 0.25f);
  Run(brights, picture, bloom.BeginDrawing());
  blur.Use();
  // Blurs across, then down, which needs far fewer reads than a square; the second texture is
  // there because a pass cannot read the one it draws to.
  blur.Set("uStep", Vec2(texel.x, 0));
  Run(blur, bloom, halfBlurred.BeginDrawing());
  blur.Set("uStep", Vec2(0, texel.y));
  Run(blur, halfBlurred, bloom.BeginDrawing());
}

Mat4 Effects::TurnSinceLastFrame(const View& view) {
  const Quat now = view.pose.rotation;
  const Quat before = std::exchange(lastRotation, now);
  const std::uint64_t frame = Time::Instance->Frame();
  // Without motion blur this is not called and the number falls behind, so the first frame after
  // it is switched on is not blurred from an old rotation.
  const bool follows = std::exchange(lastFrame, frame) + 1 == frame;
  const float degrees = AngleBetween(before, now);
  if (!follows || degrees < 0.05f || degrees > kCutDegrees) return Mat4(1);
  // The turn from now back to the halfway rotation: a camera that turned 4 degrees is blurred over
  // 2.
  const Quat turn = glm::conjugate(Slerp(now, before, kShutter)) * now;
  // Goes from clip space to the view, turns, and projects again. A turn moves far and near alike,
  // so no depth is needed.
  return view.projection * glm::mat4_cast(turn) * glm::inverse(view.projection);
}

void Effects::Apply(Texture& picture, const View& view, const gl::Target& target) {
  const Display& display = *Display::Instance;
  if (display.bloom) GatherBloom(picture);
  const Mat4 turn = display.motionBlur ? TurnSinceLastFrame(view) : Mat4(1);
  bloom.Bind(1);
  combine.Use();
  combine.Set("uBloom", 1);
  combine.Set("uBloomStrength", display.bloom ? kBloomStrength : 0);
  combine.Set("uTurn", turn);
  // No turn is exactly the identity, and then one read does instead of six.
  combine.Set("uTaps", turn == Mat4(1) ? 1 : 6);
  Run(combine, picture, target);
}

}  // namespace engine
