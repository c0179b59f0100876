/*
 * Two GLSL sources that turn quads given in pixels into antialiased boxes, pictures and glyphs.
 * The vertex stage passes on place, box and colours, and the fragment stage works out how much of
 * each pixel is covered. Colours are premultiplied by alpha, so one factor on all four channels
 * fades a pixel.
 */
#pragma once

// The painter's shaders. TEXTURED, SHAPED and MASKED each add their cost only where they are defined.
namespace engine {

// Pixel 0 lands on -1 where `pixelsToClip` is positive and on 1 where it is negative, so its sign
// alone flips an axis.
inline constexpr char kPaintVertexShader[] = R"(
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 inBox;
layout(location = 2) in vec4 inRadii;
layout(location = 3) in vec4 inEdge;
layout(location = 4) in vec4 inFill;
layout(location = 5) in vec4 inEdgeColor;
uniform vec2 pixelsToClip;
out vec4 fill;
out vec2 uv;
out vec2 fromMiddle;
out vec2 pixel;
flat out vec2 halfSize;
flat out vec4 radii;
flat out vec4 edge;
flat out vec4 edgeColor;

void main() {
  pixel = place.xy;
  uv = place.zw;
  fromMiddle = inBox.xy;
  halfSize = inBox.zw;
  radii = inRadii;
  edge = inEdge;
  fill = inFill;
  edgeColor = inEdgeColor;
  gl_Position = vec4(pixel * pixelsToClip - sign(pixelsToClip), 0.0, 1.0);
}
)";

// The border is what the outer rim covers and the inner does not: at a width of 2, a pixel 1
// inside the edge has outer 1 and inner 0, one 3 inside has 1 and 1. The wedge adds the coverage
// of its two sides, and taking 1 off leaves just their overlap.
inline constexpr char kPaintFragmentShader[] = R"(
in vec4 fill;
in vec2 uv;
in vec2 fromMiddle;
in vec2 pixel;
flat in vec2 halfSize;
flat in vec4 radii;
flat in vec4 edge;  // the outer rim's shift, the border's width, and how steeply the outer rim fades
flat in vec4 edgeColor;
uniform sampler2D picture;
uniform vec4 clipBox;   // middle and half size
uniform vec4 roundBox;  // the same
uniform vec4 roundRadii;
uniform vec3 sweepPivot;  // z is 1 for less than half a turn
uniform vec4 sweepSides;  // the inward normals of the wedge's two sides
out vec4 color;

// In pixels, negative inside.
float DistanceToBox(vec2 point, vec2 reach, vec4 corners) {
  vec2 side = point.y < 0.0 ? corners.xy : corners.wz;
  float radius = point.x < 0.0 ? side.x : side.y;
  vec2 beyond = abs(point) - reach + radius;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float Coverage(float distance) { return clamp(0.5 - distance, 0.0, 1.0); }

void main() {
  color = fill;
#ifdef TEXTURED
  color *= texture(picture, uv);
#endif
#ifdef SHAPED
  float outer = Coverage(DistanceToBox(fromMiddle - edge.xy, halfSize, radii) * edge.w);
  if (edge.w < 1.0) outer *= outer * (3.0 - 2.0 * outer);
  float inner = Coverage(DistanceToBox(fromMiddle, halfSize, radii) + edge.z);
  color = color * outer + (edgeColor - color * edgeColor.a) * max(outer - inner, 0.0);
#endif
#ifdef MASKED
  vec2 outside = abs(pixel - clipBox.xy) - clipBox.zw;
  color *= Coverage(max(max(outside.x, outside.y), DistanceToBox(pixel - roundBox.xy, roundBox.zw, roundRadii)));
  vec2 arm = sweepPivot.xy - pixel;
  color *= clamp(Coverage(dot(arm, sweepSides.xy)) + Coverage(dot(arm, sweepSides.zw)) - sweepPivot.z, 0.0, 1.0);
#endif
}
)";

}  // namespace engine
