/*
 * Holds the two shader stages that draw lit surfaces. The vertex stage places each instance in the
 * world and packs pattern, glow and gloss into vFinish. In the fragment stage, SKIN picks how
 * Paint colours the surface, or, for a screen, skips lighting and fog altogether. Otherwise
 * PlaceOf finds the room that a pixel lies in, and its answer steers the rest: which lamps count,
 * which ambient light applies and what stands in for the shadow map beyond its reach. Both stages
 * use names that they do not declare, such as uEye and Grade, so they must be compiled after text
 * that does.
 */
#pragma once

#include <string_view>

// Both are compiled with SKIN, SHADOW_TAPS, MOST_IN_DRAW and WINDOWS defined. Colours stay as they are shown,
// and are multiplied by the square root of the light: close to linear lighting, at a fraction of its cost.
namespace engine {

// The vector stands on the left of iRows, so each part of the result is a dot product with one
// column, which holds a row of the transform. The normal's w of 0 leaves out the translation; its
// length is not 1 here and is mended in the fragment stage. A material, with uMaterial.x at 1,
// replaces colour and glow and clears pattern and gloss. Glow is the larger of a steady part and
// one that grows with darkness: 0.2 steady and 0.8 at a darkness of 0.5 give 0.4. The roof test
// uses the mesh's own normal, before any rotation.
inline constexpr std::string_view kSurfaceVertexShader = R"(
uniform vec4 uMaterialColor;
uniform vec2 uMaterial;  // whether there is one, and its glow
uniform float uDarkness;

out vec3 vPosition;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
flat out vec3 vFinish;  // pattern, glow, gloss

void main() {
  vPosition = aPosition * iRows;
  vNormal = vec4(aNormal * iNormalScaleAndGlow.xyz, 0.0) * iRows;
  vColor = mix(aColor, uMaterialColor, uMaterial.x);
  vUv = aUv;
  float glow = min(max(aFinish.y, aFinish.z * uDarkness) * iNormalScaleAndGlow.w, 1.0);
  vFinish = mix(vec3(aFinish.x * 255.0, glow, aFinish.w), vec3(0.0, uMaterial.y, 0.0), uMaterial.x);
  if (round(vFinish.x) == float(WINDOWS) && abs(aNormal.y) > 0.7) vFinish.x = 0.0;  // a roof has none
  gl_Position = uWorldToClip * vec4(vPosition, 1.0);
}
)";

// Rooms and lamps take three vectors each and the ends count vectors, so two rooms end at 6. A
// blank room has no size, so its depth is never above 0 and it cannot be chosen. With no room
// found the number is -1, and a lamp shines only where its number equals the pixel's exactly. A
// lamp with a range of 10 metres gives a quarter of its strength at 5, before facing and beam.
// Over the shadow map's last 7 metres or so, sunlight fades to full outdoors and to none indoors.
// Colour leaves multiplied by alpha, which the blending must expect.
inline constexpr std::string_view kSurfaceFragmentShader = R"(
#define PATTERNED 1
#define PICTURE 2
#define SCREEN 3

uniform sampler2D uPicture;
uniform mediump sampler2DArray uPatterns;
uniform vec3 uToKeyLight, uKeyLight, uSkyLight, uGroundLight, uRoomLight, uHorizon;
uniform float uDarkness;
uniform float uFogDensity;

in vec3 vPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
flat in vec3 vFinish;
out vec4 oColor;

struct Place {
  float room;      // its number, or -1
  float indoors;
  float openness;  // less in a room's corners
  vec3 fill;       // from the room's own lamps
};

// Each list holds at least one entry, which may be blank. Its loop tests at the end, since software renderers
// run through the body of a loop once more after a test at the top has failed.
uniform vec4 uRooms[MOST_IN_DRAW * 3];  // middle and number; half of the size and fill red; right and fill
uniform vec4 uLamps[MOST_IN_DRAW * 3];  // position and 1 / range; light and room; beam
uniform int uRoomsEnd, uLampsEnd;

Place PlaceOf(vec3 normal) {
  // A wall belongs to the side that it faces.
  vec3 point = vPosition + normal * 0.12;
  vec4 found = vec4(9.0, 9.0, 9.0, -1.0);
  int entry = 0;
  float deepest = 0.0;
  int i = 0;
  do {
    vec3 offset = point - uRooms[i].xyz;
    vec2 right = uRooms[i + 2].xy;
    vec3 gap = uRooms[i + 1].xyz - abs(vec3(dot(offset.xz, right), offset.y, offset.z * right.x - offset.x * right.y));
    float depth = min(gap.x, min(gap.y, gap.z));
    found = depth > deepest ? vec4(gap, uRooms[i].w) : found;
    entry = depth > deepest ? i : entry;
    deepest = max(deepest, depth);
  } while ((i += 3) < uRoomsEnd);
  vec3 near = saturate(1.15 - found.xyz * 0.7);
  near *= near * near;
  float cornered = dot(near, near.yzx);
  // Outdoors the first room's fill is read, and counts for nothing.
  vec3 fill = vec3(uRooms[entry + 1].w, uRooms[entry + 2].zw);
  return Place(found.w, step(0.0, found.w), 1.0 / (1.0 + 0.36 * cornered), fill);
}

#if SHADOW_TAPS > 0
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;
uniform vec3 uShadow;  // a texel in the map and in metres, and how far the map serves

float Sunlit(vec3 normal, float range, float unmapped) {
  vec3 point = (uWorldToShadow * vec4(vPosition + normal * (uShadow.y * 1.6), 1.0)).xyz;
  vec3 aside = vec3(0.62, 0.3, 0.0) * uShadow.x;
  float lit = texture(uShadowMap, point + aside) + texture(uShadowMap, point - aside);
#if SHADOW_TAPS > 2
  aside = vec3(-0.45, 0.9, 0.0) * uShadow.x;
  lit += texture(uShadowMap, point + aside) + texture(uShadowMap, point - aside);
#endif
  return mix(unmapped, lit / float(SHADOW_TAPS), saturate((uShadow.z - range) * 0.14));
}
#else
float Sunlit(vec3 normal, float range, float unmapped) { return unmapped; }
#endif

vec3 Lamplight(vec3 normal, float room) {
  vec3 sum = vec3(0.0);
  int i = 0;
  do {
    vec3 toLamp = uLamps[i].xyz - vPosition;
    float squared = dot(toLamp, toLamp) + 1e-4;
    float nearness = inversesqrt(squared);
    float fall = max(1.0 - squared * nearness * uLamps[i].w, 0.0);
    // A little reaches what faces away, as it would by way of the walls.
    float facing = saturate(dot(normal, toLamp) * nearness * 0.72 + 0.28);
    float beam = saturate(uLamps[i + 2].w - dot(uLamps[i + 2].xyz, toLamp) * nearness);
    sum += uLamps[i + 1].rgb * (uLamps[i + 1].w == room ? fall * fall * facing * beam : 0.0);
  } while ((i += 3) < uLampsEnd);
  return sum * 2.2;
}

vec3 Ambient(vec3 normal, Place place) {
  vec3 outdoors = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
  vec3 indoors = (uRoomLight + place.fill) * ((0.95 + 0.22 * normal.y) * place.openness);
  // No two sides of a box are alike, so that its form shows even in the shade.
  float side = 1.03 + 0.11 * normal.x + 0.06 * normal.z - 0.22 * normal.x * normal.x;
  return mix(outdoors, indoors, place.indoors) * side;
}

float Sheen(vec3 normal, vec3 toEye, vec3 toLight) {
  float aligned = max(dot(reflect(-toEye, normal), toLight), 0.0);
  aligned *= aligned;
  aligned *= aligned;
  aligned *= aligned;
  return aligned * aligned;
}

void Paint(inout vec4 color, inout float glow) {
#if SKIN == PICTURE
  vec4 picture = texture(uPicture, vUv, -0.5);
  color *= vec4(picture.rgb / max(picture.a, 0.004), picture.a);
#elif SKIN == PATTERNED
  vec3 pattern = texture(uPatterns, vec3(vUv, vFinish.x), -0.4).rgb;  // shade, mortar, window pane
  color.rgb = mix(color.rgb, vec3(0.84, 0.8, 0.73), pattern.g) * (pattern.r * (255.0 / 200.0));
  vec2 cell = fract(floor(vUv) * vec2(0.3731, 0.6173) + 0.21);
  float chance = fract((cell.x + 1.3) * (cell.y + 2.1) * 47.0);
  float lit = saturate((uDarkness * 0.45 - chance) * 300.0);
  vec3 pane = mix(vec3(0.27, 0.38, 0.5) + chance * 0.1, vec3(1.0, 0.8, 0.45) + chance * vec3(0.0, 0.2, 0.5), lit);
  color.rgb = mix(color.rgb, pane * (pattern.r * (255.0 / 200.0)), pattern.b);
  glow = max(glow, lit * pattern.b);
#endif
}

void main() {
#if SKIN == SCREEN
  oColor = vec4(texture(uPicture, vUv, -0.5).rgb * vColor.rgb, 1.0);
#else
  vec4 color = vColor;
  float glow = vFinish.y;
  Paint(color, glow);

  vec3 normal = normalize(vNormal);
  vec3 toEye = uEye - vPosition;
  float range = length(toEye);
  toEye /= range;
  Place place = PlaceOf(normal);

  // To eyes that are used to a room, a patch of sun in it is all the brighter.
  vec3 key = uKeyLight * (Sunlit(normal, range, 1.0 - place.indoors) * (1.0 + place.indoors));
  float facing = max(dot(normal, uToKeyLight), 0.0);
  vec3 around = Ambient(normal, place) + Lamplight(normal, place.room);
  vec3 light = around + key * (facing * (1.35 - 0.35 * facing));
  vec3 lit = color.rgb * sqrt(light * 1.25 / (1.0 + 0.33 * light));

  float grazing = 1.0 - saturate(dot(normal, toEye));
  float sheen = Sheen(normal, toEye, mix(uToKeyLight, vec3(0.36, 0.8, -0.48), place.indoors));
  lit += vFinish.z * (around * (0.3 * grazing * grazing * grazing + 0.25 * sheen) + key * (0.5 * sheen));

  float fog = min(range * uFogDensity, 1.0);
  fog *= (0.45 + 0.55 * fog) * (1.0 - 0.5 * glow * (1.0 - fog));
  lit = mix(mix(lit, color.rgb, glow), uHorizon, fog);
  oColor = vec4(Grade(lit, gl_FragCoord.xy) * color.a, color.a);
#endif
}
)";

}  // namespace engine
