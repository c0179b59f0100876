#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace engine {

/// One texture of all the glyphs in use, each at the very size that it is shown at.
class GlyphAtlas {
 public:
  /// A glyph's look. Lengths are in steps of a quarter of a pixel.
  struct Key {
    static constexpr float kStep = 0.25f;

    bool operator==(const Key&) const = default;

    Glyph glyph;
    std::uint16_t size = 0;
    std::uint8_t shift = 0;
    std::uint8_t spread = 0;
    std::uint8_t blur = 0;
  };

  struct Entry {
    Rect box;     // in pixels from the pen
    Rect source;  // in the texture, from 0 to 1
    bool colored = false;
  };

  GlyphAtlas();

  /// Null when there is no room for it: draw what is waiting, `Clear`, and ask again.
  const Entry* Find(const Key& key);
  void Clear();

  Texture& GetTexture() { return texture; }
  /// A plain white spot, which lets boxes share a draw call with glyphs.
  Rect White() const { return white; }

 private:
  static std::size_t Hash(const Key& key);

  /// A place in a table that never grows, so that a new glyph is kept without allocating, and an entry
  /// stays where it is until `Clear`.
  struct Slot {
    Key key;
    Entry entry;
    bool used = false;
  };

  /// A row of glyphs of about one height.
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  std::optional<Rect> Store(const Pixels& pixels);

  Texture texture;
  std::vector<Slot> slots;  // found by their hash, then the next free one
  std::size_t usedSlots = 0;
  std::vector<Shelf> shelves;
  Pixels patch;
  Rect white;
};

}  // namespace engine
