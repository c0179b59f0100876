/*
 * Paints tileable surface patterns on the processor and uploads them once as the layers of a
 * texture array. Each painter maps a point, with both coordinates from 0 to 1, to a `Texel`;
 * `Paint` runs it over every pixel, and the constructor does so for each entry of `kPainters`.
 * Laid patterns take their joints and tones from `Block`, the rest from noise. An entry's index is
 * its layer, so the table's order has to match `Pattern`.
 */
#include "engine/render/passes/patterns.h"

#include <bit>
#include <iterator>

#include "engine/render/mesh.h"
#include "engine/render/passes/tiling_noise.h"
#include "engine/render/pixels.h"

namespace engine {
namespace {

constexpr int kSize = 256;
constexpr float kTexel = 1.0f / kSize;

struct Texel {
  float shade = 1;
  float mortar = 0;
  float pane = 0;
};

/// 1 below the limit and 0 above it, with a soft edge one texel wide.
float Below(float value, float limit) { return Clamp01((limit - value) / kTexel + 0.5f); }

/// A point's place among blocks that are laid in rows, each shifted against the last.
struct Block {
  Block(Vec2 uv, glm::ivec2 count, float shift = 0) {
    Vec2 place = uv * Vec2(count);
    // The row's shift comes before the split into cells. For bricks, {4, 10} shifted by 0.5, uv
    // (0.95, 0.15) gives place (3.8, 1.5), then (4.3, 1.5): cell 4 wraps to 0, and the place
    // within it is (0.3, 0.5). The wrap gives a block cut by the texture's right edge the same
    // tone where it goes on at the left.
    place.x += glm::floor(place.y) * shift;
    cell = glm::ivec2(place) % count;
    within = glm::fract(place);
    // Divided by the count to be in uv units, so that joints are equally wide on both axes even
    // when blocks are not square. The brick above gets (0.3 / 4, 0.5 / 10) = (0.075, 0.05).
    toEdges = (0.5f - glm::abs(within - 0.5f)) / Vec2(count);
  }

  // Half of the width, because the block across the joint draws the other half.
  float Joint(float width) const { return Below(glm::min(toEdges.x, toEdges.y), width * 0.5f); }
  float Tone() const { return CellNoise(cell, 7); }

  glm::ivec2 cell;
  Vec2 within;
  Vec2 toEdges;
};

float Speckle(Vec2 uv, int bumps) { return TilingNoise(uv, {bumps, bumps}, bumps); }

float Grain(Vec2 uv, int seed) {
  // Bending y by slow noise makes the long streaks waver instead of running dead straight.
  const Vec2 bent(uv.x, uv.y + 0.012f * TilingNoise(uv, {3, 5}, seed));
  return 0.045f * TilingNoise(bent, {2, 26}, seed) + 0.028f * TilingNoise(bent, {4, 90}, seed);
}

Texel None(Vec2) { return {}; }

Texel Wood(Vec2 uv) { return {1 + Grain(uv, 1)}; }

Texel Planks(Vec2 uv) {
  const Block plank(uv, {1, 6}, 0.37f);
  // The larger of the two joints, not their sum, so that corners do not darken twice.
  const float joint = glm::max(Below(plank.toEdges.y, 0.003f), 0.6f * Below(plank.toEdges.x, 0.002f));
  // The row seeds the grain, so that it does not run on from one plank into the next.
  return {1.01f + 0.055f * plank.Tone() + 0.8f * Grain(uv, plank.cell.y) - 0.24f * joint};
}

Texel Tile(Vec2 uv) {
  const Block tile(uv, {4, 4});
  return {1.02f + 0.02f * tile.Tone() - 0.22f * tile.Joint(0.01f)};
}

Texel Checker(Vec2 uv) {
  const Block tile(uv, {4, 4});
  // The colours go on alternating across the texture's edges only because the count of tiles is
  // even both ways.
  return {((tile.cell.x + tile.cell.y) % 2 == 0 ? 1.04f : 0.78f) - 0.06f * tile.Joint(0.006f)};
}

Texel Brick(Vec2 uv) {
  const Block brick(uv, {4, 10}, 0.5f);
  const float joint = brick.Joint(0.012f);
  // The joint replaces the brick's tone and speckle instead of darkening them, so mortar has one
  // even shade.
  return {glm::mix(1 + 0.085f * brick.Tone() + 0.025f * Speckle(uv, 60), 0.93f, joint), 0.55f * joint};
}

Texel Asphalt(Vec2 uv) { return {1 + 0.055f * Speckle(uv, 110) + 0.025f * Speckle(uv, 37)}; }

Texel Grass(Vec2 uv) {
  return {1 + 0.018f * Speckle(uv, 7) + 0.04f * Speckle(uv, 23) + 0.06f * TilingNoise(uv, {90, 48})};
}

Texel Paving(Vec2 uv) {
  const Block slab(uv, {2, 2}, 0.5f);
  return {1.01f + 0.03f * slab.Tone() + 0.018f * Speckle(uv, 80) - 0.2f * slab.Joint(0.014f)};
}

Texel Concrete(Vec2 uv) {
  return {1 + 0.012f * Speckle(uv, 5) + 0.014f * Speckle(uv, 19) + 0.022f * Speckle(uv, 100)};
}

Texel Plaster(Vec2 uv) { return {1 + 0.007f * Speckle(uv, 17) + 0.012f * Speckle(uv, 70)}; }

// Distance to a stripe's edge runs from 0 to 1/12, so a limit of 1/24 darkens the outer quarter on
// either side. Neighbouring quarters join into bands 1/12 wide, as wide as the light ones between
// them.
Texel Stripes(Vec2 uv) { return {1.025f - 0.075f * Below(Block(uv, {6, 1}).toEdges.x, 1.0f / 24)}; }

Texel Fabric(Vec2 uv) {
  return {1 + 0.03f * TilingNoise(uv, {128, 24}, 1) + 0.03f * TilingNoise(uv, {24, 128}, 2)};
}

Texel Carpet(Vec2 uv) { return {1 + 0.06f * Speckle(uv, 128) + 0.02f * Speckle(uv, 40)}; }

Texel Shingles(Vec2 uv) {
  const Block shingle(uv, {4, 4}, 0.5f);
  const float joint = glm::max(Below(shingle.toEdges.y, 0.008f), 0.6f * Below(shingle.toEdges.x, 0.005f));
  return {0.97f + 0.06f * shingle.Tone() + 0.13f * shingle.within.y - 0.22f * joint};
}

Texel Siding(Vec2 uv) {
  const Block board(uv, {1, 5});
  return {0.99f + 0.06f * board.within.y + 0.3f * Grain(uv, 2) - 0.2f * Below(board.toEdges.y, 0.006f)};
}

Texel Gravel(Vec2 uv) {
  return {1 + 0.09f * glm::clamp(Speckle(uv, 44) * 3, -1.0f, 1.0f) + 0.06f * Speckle(uv, 90)};
}

Texel Grille(Vec2 uv) {
  // Divided by 16 to get back to uv units, in which the hole's radius of 0.019 is nearly 5 texels
  // of a cell's 16.
  const float fromHole = glm::length(Block(uv, {16, 16}, 0.5f).within - 0.5f) / 16;
  return {1.08f - 0.6f * Below(fromHole, 0.019f)};
}

Texel Windows(Vec2 uv) {
  const Vec2 fromMiddle = glm::abs(uv - 0.5f);
  const auto inBox = [&](float x, float y) { return Below(fromMiddle.x, x) * Below(fromMiddle.y, y); };
  const float frame = inBox(0.27f, 0.29f);
  // The factor at the end cuts a bar down the middle, which keeps the frame's shade.
  const float pane = inBox(0.24f, 0.26f) * (1 - Below(fromMiddle.x, 0.01f));
  const float wall = 1 - 0.1f * inBox(0.282f, 0.302f);
  // Later layers cover earlier ones: wall, frame, then a pane that goes from 1.25 at uv.y = 0
  // toward 0.8 at 1. The mortar channel holds the frame's whole box, pane included.
  return {glm::mix(glm::mix(wall, 1.12f, frame), 1.25f - 0.45f * uv.y, pane), frame, pane};
}

// In the order of `Pattern`.
constexpr Texel (*kPainters[])(Vec2) = {None,     Wood,   Planks,   Tile,    Checker, Brick,  Asphalt,
                                        Grass,    Paving, Concrete, Plaster, Stripes, Fabric, Carpet,
                                        Shingles, Siding, Gravel,   Grille,  Windows};
// Catches a pattern added without a painter, but not two painters in the wrong order.
static_assert(std::size(kPainters) == static_cast<std::size_t>(Pattern::windows) + 1);

void Paint(Texel (*painter)(Vec2), Pixels& pixels) {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The half samples each texel at its middle.
      const Texel texel = painter((Vec2(x, y) + 0.5f) * kTexel);
      // A shade of 1 becomes 200, which leaves room for brighter ones up to 1.275; beyond that
      // they clip.
      const Vec3 bytes =
          glm::clamp(Vec3(texel.shade * 200, texel.mortar * 255, texel.pane * 255), 0.0f, 255.0f);
      for (int i = 0; i < 3; ++i) pixels.At({x, y})[i] = static_cast<std::uint8_t>(bytes[i] + 0.5f);
    }
  }
}

}  // namespace

PatternTextures::PatternTextures() {
  constexpr auto kCount = static_cast<GLsizei>(std::size(kPainters));
  glBindTexture(GL_TEXTURE_2D_ARRAY, layers);
  // Immutable storage needs its count of mipmap levels up front: bit_width(256) is 9, for sizes
  // 256 down to 1.
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, std::bit_width<unsigned>(kSize), GL_RGBA8, kSize, kSize, kCount);
  // One buffer serves all the layers, since the upload copies it before the next `Paint`
  // overwrites it.
  Pixels pixels = Pixels::Blank(glm::ivec2(kSize));
  for (int layer = 0; layer < kCount; ++layer) {
    Paint(kPainters[layer], pixels);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, kSize, kSize, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.rgba.data());
  }
  // Has to follow the last upload, as the smaller levels are computed from level 0 of every layer.
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
}

void PatternTextures::Bind(int unit, bool blendsMipmaps) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, layers);
  // The filter is kept by the texture and not by the unit, so the latest call decides for every
  // unit that has it bound.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                  blendsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace engine
