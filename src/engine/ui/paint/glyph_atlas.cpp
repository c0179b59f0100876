#include "engine/ui/paint/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr glm::ivec2 kAtlasSize{2048, 1024};
constexpr int kShelfStep = 4;
constexpr int kChannels = 4;
// About as many glyphs as the texture has room for at the sizes that text is shown at, with a quarter of
// the places kept free so that looking one up stays short.
constexpr std::size_t kSlots = 8192;
constexpr std::size_t kMostEntries = kSlots / 4 * 3;
// The patch of a glyph of about 120 pixels, blurred.
constexpr std::size_t kReservedPatch = 128 * 128 * kChannels;

void Reset(Pixels& pixels, glm::ivec2 size, std::uint8_t value) {
  pixels.size = size;
  pixels.rgba.assign(size.x * size.y * kChannels, value);
}

void CopyWithMargin(const GlyphImage& image, int margin, Pixels& into) {
  Reset(into, image.size + 2 * margin, 0);
  const std::uint8_t* from = image.pixels.data();
  for (int y = 0; y < image.size.y; ++y) {
    std::uint8_t* row = into.At({margin, margin + y});
    for (int i = 0; i < image.size.x * kChannels; ++i) row[i] = from[image.colored ? i : i / kChannels];
    from += image.size.x * (image.colored ? kChannels : 1);
  }
}

/// Blurs white ink along one axis, with weights that fall off in a straight line. It reads the coverage
/// from one channel and leaves it in the next.
void BlurAlong(int axis, float reach, Pixels& pixels) {
  const int taps = static_cast<int>(std::ceil(reach));
  for (int y = 0; y < pixels.size.y; ++y) {
    for (int x = 0; x < pixels.size.x; ++x) {
      float sum = 0, total = 0;
      for (int tap = -taps; tap <= taps; ++tap) {
        glm::ivec2 point{x, y};
        point[axis] = std::clamp(point[axis] + tap, 0, pixels.size[axis] - 1);
        const float weight = reach + 1 - std::abs(tap);
        sum += weight * pixels.At(point)[axis];
        total += weight;
      }
      pixels.At({x, y})[axis + 1] = std::lround(sum / total);
    }
  }
}

void Blur(float reach, Pixels& pixels) {
  BlurAlong(0, reach, pixels);
  BlurAlong(1, reach, pixels);
  for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += kChannels) {
    std::fill_n(pixel, kChannels, std::uint8_t{pixel[2]});
  }
}

}  // namespace

std::size_t GlyphAtlas::Hash(const Key& key) {
  std::uint64_t hash = key.glyph.index;
  for (const int part : {+key.glyph.face, +key.size, +key.shift, +key.spread, +key.blur})
    hash = hash * 1031 + part;
  // The table takes the high bits, into which this multiplication stirs all the others.
  return (hash * 0x9E3779B97F4A7C15u) >> 51;
}
static_assert(kSlots == std::size_t{1} << (64 - 51));

GlyphAtlas::GlyphAtlas() : texture(kAtlasSize), slots(kSlots) {
  shelves.reserve(kAtlasSize.y / kShelfStep);
  patch.rgba.reserve(kReservedPatch);
  Clear();
}

void GlyphAtlas::Clear() {
  std::ranges::fill(slots, Slot{});
  usedSlots = 0;
  shelves.clear();
  Reset(patch, glm::ivec2(kShelfStep), 255);
  white = {Store(patch)->Center(), Vec2(0)};
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Key& key) {
  std::size_t place = Hash(key);
  for (; slots[place].used; place = (place + 1) % kSlots) {
    if (slots[place].key == key) return &slots[place].entry;
  }
  if (usedSlots == kMostEntries) return nullptr;

  const GlyphImage image = Fonts::Instance->Rasterize(key.glyph, key.size * Key::kStep,
                                                      key.shift * Key::kStep, key.spread * Key::kStep);
  const float blur = image.colored ? 0 : key.blur * Key::kStep;
  // Two clear pixels all round: the quad takes in one, and filtering at its edge reads the other.
  const int margin = 2 + static_cast<int>(std::ceil(blur));
  CopyWithMargin(image, margin, patch);
  if (blur > 0) Blur(blur, patch);

  const std::optional<Rect> stored = Store(patch);
  if (!stored) return nullptr;
  const Vec2 texel = 1.0f / Vec2(kAtlasSize);
  ++usedSlots;
  slots[place] = {.key = key,
                  .entry = {.box = {image.offset - margin + 1, patch.size - 2},
                            .source = {stored->position + texel, stored->size - 2.0f * texel},
                            .colored = image.colored},
                  .used = true};
  return &slots[place].entry;
}

std::optional<Rect> GlyphAtlas::Store(const Pixels& pixels) {
  const int height = (pixels.size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& shelf) {
    return shelf.height == height && shelf.used + pixels.size.x <= kAtlasSize.x;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > kAtlasSize.y || pixels.size.x > kAtlasSize.x) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {top, height});
  }
  const glm::ivec2 corner{shelf->used, shelf->top};
  shelf->used += pixels.size.x;
  texture.Update(corner, pixels);
  return Rect{Vec2(corner) / Vec2(kAtlasSize), Vec2(pixels.size) / Vec2(kAtlasSize)};
}

}  // namespace engine
