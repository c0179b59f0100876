/*
 * Draws particles as squares that face the camera and trails as ribbons, blended over the picture.
 * Draw gathers what the camera can see into one list, sorts it from far to near and sets the
 * blending state once around the loop. DrawEffect and DrawTrail then each rebuild a vertex list,
 * call Use for the uniforms, fill their buffer and issue one draw call. The two vertex shaders
 * feed one fragment shader, which writes colour already multiplied by opacity, and alpha 0 where
 * light is added, so that both ways of blending share that state.
 */
#include "engine/render/passes/sparks.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/gl/state.h"
#include "engine/render/particles.h"
#include "engine/render/passes/frustum.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// The corner comes from the vertex's number: 0 to 3 give (-1, -1), (1, -1), (-1, 1) and (1, 1).
// The shift to the eye is capped at half the way: a dot of radius 0.5 moves 0.5 from 4 metres off,
// but 0.3 from 0.6.
constexpr std::string_view kDotVertexShader = R"(
layout(location = 0) in vec4 aPlace;
layout(location = 1) in vec4 aColor;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
out float vRange;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
  // Drawn a radius nearer the eye, so that a dot on the ground is not cut in half by it.
  vec3 toEye = uEye - aPlace.xyz;
  float radius = aPlace.w * 0.5;
  vec3 middle = aPlace.xyz + toEye * min(radius * inversesqrt(dot(toEye, toEye) + 1e-6), 0.5);
  vec3 position = middle + (uRight * corner.x + uUp * corner.y) * radius;
  vCorner = corner;
  vColor = aColor;
  vRange = length(uEye - position);
  gl_Position = uWorldToClip * vec4(position, 1.0);
}
)";

// With the first part of vCorner at 0, the ribbon fades towards its edges but not along its
// length. Halfway to an edge the softness is 0.75 squared, or about 0.56.
constexpr std::string_view kRibbonVertexShader = R"(
layout(location = 0) in vec4 aPlace;
layout(location = 1) in vec4 aColor;
out vec2 vCorner;
out vec4 vColor;
out float vRange;

void main() {
  vCorner = vec2(0.0, aPlace.w);
  vColor = aColor;
  vRange = length(uEye - aPlace.xyz);
  gl_Position = uWorldToClip * vec4(aPlace.xyz, 1.0);
}
)";

/// A soft round dot, brightest at its heart. `uLight` scales the colour; its w is 1 where light is added.
constexpr std::string_view kSparkFragmentShader = R"(
in vec2 vCorner;
in vec4 vColor;
in float vRange;
uniform vec4 uLight;
uniform vec3 uHorizon;
uniform float uFogDensity;
out vec4 oColor;

void main() {
  float soft = saturate(1.0 - dot(vCorner, vCorner));
  soft *= soft;
  float opacity = vColor.a * soft;
  float fog = min(vRange * uFogDensity, 1.0);
  fog *= 0.45 + 0.55 * fog;
  vec3 color = vColor.rgb * uLight.rgb;
  color = mix(mix(color, uHorizon, fog), color, uLight.w);
  opacity *= 1.0 - fog * uLight.w;
  if (opacity < 0.002) discard;
  oColor = vec4(Grade(color, gl_FragCoord.xy) * opacity, opacity * (1.0 - uLight.w));
}
)";

// Clamping first keeps a channel brighter than 1 from wrapping round in the byte: 1.2 becomes 255,
// and 0.5 becomes 128.
void Pack(Color color, std::uint8_t (&bytes)[4]) {
  const float channels[] = {color.r, color.g, color.b, color.a};
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(std::lround(Clamp01(channels[i]) * 255));
}

bool IsSeen(const Object& object, const Bounds& bounds, const Camera& camera, const Frustum& frustum) {
  if (bounds.IsEmpty()) return false;
  const Layer layer = object.GetLayer();
  if (!camera.layers.Has(layer)) return false;
  return frustum.Touches(bounds.Center(), bounds.Size() * 0.5f);
}

}  // namespace

Sparks::Sparks()
    : dotProgram(kDotVertexShader, kSparkFragmentShader, kViewShaderPrelude),
      ribbonProgram(kRibbonVertexShader, kSparkFragmentShader, kViewShaderPrelude) {
  // One Dot serves the four corners of its square, since dots are drawn as instances; the ribbon's
  // buffer has an entry for each corner instead.
  const gl::Attribute dotInputs[] = {{0, 4, GL_FLOAT, offsetof(Dot, place)},
                                     {1, 4, GL_UNSIGNED_BYTE, offsetof(Dot, color)}};
  dots.Read(dotBuffer, sizeof(Dot), dotInputs, true);
  // Four floats read from position on take in across too, as the w of aPlace, so these two fields
  // must stay next to each other in this order.
  const gl::Attribute ribbonInputs[] = {{0, 4, GL_FLOAT, offsetof(RibbonCorner, position)},
                                        {1, 4, GL_UNSIGNED_BYTE, offsetof(RibbonCorner, color)}};
  ribbons.Read(ribbonBuffer, sizeof(RibbonCorner), ribbonInputs);
  glBindVertexArray(0);
  // The longest ribbon: two corners a point, and two more where a stretch starts after a gap.
  ribbonData.reserve(4 * Trail::kMostPoints);
}

// Sets what both kinds share and leaves the program in use for the draw call that follows. What
// glows keeps its own colour, by a light of 1; the rest is scaled by the square root of the light,
// as surfaces are.
void Sparks::Use(const gl::Program& program, const View& view, const Lighting& lighting, bool glows,
                 bool adds) {
  program.Use();
  view.SetUniforms(program);
  const Atmosphere& atmosphere = lighting.atmosphere;
  // Lit ones take the light of the open sky and of the sun from above, roughly as a dot of dust would.
  const Vec3 light =
      glows
          ? Vec3(1)
          : glm::sqrt((atmosphere.skyLight + atmosphere.keyLight * glm::max(atmosphere.toKeyLight.y, 0.2f)) *
                      0.8f);
  // With w at 1, fog thins the opacity and leaves the colour alone, since mixing in the horizon
  // would add its light to the picture. With w at 0, fog turns the colour towards the horizon
  // instead.
  program.Set("uLight", Vec4(light, adds ? 1 : 0));
  program.Set("uHorizon", atmosphere.horizon);
  // An end of 0 means no fog. An end of 200 gives 0.005, so at 100 metres the shader starts from
  // 0.5 and its curve makes that about 0.36.
  program.Set("uFogDensity", lighting.fogEnd > 0 ? 1 / lighting.fogEnd : 0.0f);
  program.Set("uRight", view.pose.rotation * kRight);
  program.Set("uUp", view.pose.rotation * kUp);
}

void Sparks::Draw(const Scenery& scenery, const Camera& camera, const View& view, const Lighting& lighting) {
  if (scenery.particleEffects.empty() && scenery.trails.empty()) return;
  const Frustum frustum(view.worldToClip);
  const Vec3 eye = view.pose.position;
  // Room for all that has joined the world, seen or not, so that the lists grow once after an effect joins
  // rather than in the frame that it first comes into view.
  seen.reserve(scenery.particleEffects.size() + scenery.trails.size());
  // The list is refilled for each effect, so it needs room for the largest one, not for their sum.
  for (const ParticleEffect* effect : scenery.particleEffects) {
    dotData.reserve(static_cast<std::size_t>(effect->Capacity()));
  }
  // The entries of the last draw stay until here; their pointers must not be followed between
  // draws.
  seen.clear();
  for (const ParticleEffect* effect : scenery.particleEffects) {
    const Bounds& bounds = effect->WorldBounds();
    if (!effect->Living().empty() && IsSeen(effect->object, bounds, camera, frustum)) {
      seen.push_back({glm::distance(eye, bounds.Center()), effect, nullptr});
    }
  }
  for (const Trail* trail : scenery.trails) {
    const Bounds& bounds = trail->WorldBounds();
    // A single point gives two corners, which make no triangle.
    if (trail->PointCount() >= 2 && IsSeen(trail->object, bounds, camera, frustum)) {
      seen.push_back({glm::distance(eye, bounds.Center()), nullptr, trail});
    }
  }
  if (seen.empty()) return;
  // Blending lays each over what is there already, so the far ones must come first. The distance
  // is to the middle of the bounds, so effects that reach into each other are still ordered as
  // wholes.
  std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.distance > b.distance; });

  gl::EnableBlending();
  // Soft dots must not write depth, or they would hide parts of those drawn after them.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  for (const Seen& each : seen) {
    if (each.effect) {
      DrawEffect(*each.effect, view, lighting);
    } else {
      DrawTrail(*each.trail, view, lighting);
    }
  }
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  // Depth writing must come back on, as glClear leaves the depth buffer alone while it is off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void Sparks::DrawEffect(const ParticleEffect& effect, const View& view, const Lighting& lighting) {
  dotData.clear();
  for (const ParticleEffect::Particle& particle : effect.Living()) {
    Dot& dot = dotData.emplace_back();
    dot.place = Vec4(effect.WorldPosition(particle), effect.SizeOf(particle));
    Pack(effect.ColorOf(particle), dot.color);
  }
  const ParticleEffect::Settings& settings = effect.GetSettings();
  Use(dotProgram, view, lighting, settings.glows, settings.blend == ParticleEffect::Blend::add);
  dotBuffer.Fill(dotData, GL_STREAM_DRAW);
  dots.Bind();
  const auto count = static_cast<GLsizei>(dotData.size());
  // Four corners as a strip make two triangles for each dot, hence the doubled count below.
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
  Window::Instance->counts.Add(count * 2);
}

void Sparks::DrawTrail(const Trail& trail, const View& view, const Lighting& lighting) {
  ribbonData.clear();
  // Each point with its neighbours, for the way the ribbon runs there.
  const Trail::Point* before = nullptr;
  const Trail::Point* current = nullptr;
  const auto addCorners = [&](const Trail::Point& point, const Trail::Point* previous,
                              const Trail::Point* next) {
    const Vec3 from = previous ? previous->position : point.position;
    const Vec3 to = next ? next->position : point.position;
    const Vec3 toEye = view.pose.position - point.position;
    // At right angles to both the ribbon's run and the way to the eye, so that its flat side faces
    // the viewer. Between two neighbours the run is taken from one to the other, which evens out
    // bends.
    const Vec3 side = Normalized(glm::cross(to - from, toEye));
    // The share of its life that the point has behind it. At 0.5 of 2 seconds this is 0.25, and a
    // width that goes from 0.4 to 0 is then 0.3.
    const float age = Clamp01(trail.Age(point) / trail.time);
    const float halfWidth = Lerp(trail.width.x, trail.width.y, age) * 0.5f;
    RibbonCorner corner{};
    Pack(trail.color.Mixed(trail.endColor, age), corner.color);
    // The last corner and the new first one are both doubled, so each triangle across the gap
    // repeats a corner and has no area. The first stretch has nothing to be parted from.
    if (point.startsStretch && !ribbonData.empty()) {
      // Two corners that make no triangle: a gap between this stretch and the last.
      ribbonData.push_back(ribbonData.back());
      corner.position = point.position - side * halfWidth;
      corner.across = -1;
      ribbonData.push_back(corner);
    }
    corner.position = point.position - side * halfWidth;
    corner.across = -1;
    ribbonData.push_back(corner);
    corner.position = point.position + side * halfWidth;
    corner.across = 1;
    ribbonData.push_back(corner);
  };
  // Corners are added one point late, when the point that follows is known.
  trail.ForEachPoint([&](const Trail::Point& point) {
    if (current) {
      // A neighbour across a gap is left out, or it would twist the ribbon's end towards the other
      // stretch.
      addCorners(*current, current->startsStretch ? nullptr : before, point.startsStretch ? nullptr : &point);
    }
    before = current;
    current = &point;
  });
  // The last point has no follower to trigger it, so it is added here.
  if (current) addCorners(*current, current->startsStretch ? nullptr : before, nullptr);

  Use(ribbonProgram, view, lighting, trail.glows, false);
  ribbonBuffer.Fill(ribbonData, GL_STREAM_DRAW);
  ribbons.Bind();
  const auto count = static_cast<GLsizei>(ribbonData.size());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
  // A strip has two triangles fewer than corners: three points in one stretch give 6 corners and 4
  // triangles. Those without area at gaps are counted too.
  Window::Instance->counts.Add(count - 2);
}

}  // namespace engine
