#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "engine/data/data_node.h"

namespace engine {

enum class Weight : std::uint8_t { regular, bold, black };

inline constexpr Named<Weight> kWeights[] = {
    {"regular", Weight::regular}, {"bold", Weight::bold}, {"black", Weight::black}};

/// The height of a capital letter, as a share of the text's size.
inline constexpr float kCapHeight = 0.727f;
/// How far the middle of an icon lies above its baseline.
inline constexpr float kIconMiddle = 0.375f;

/// One shape of one font: a letter, an icon or an emoji.
struct Glyph {
  bool operator==(const Glyph&) const = default;

  std::uint16_t face = 0;
  std::uint16_t index = 0;
};

/// A glyph as pixels, the top row first. They last until the next one is made.
struct GlyphImage {
  glm::ivec2 size{0};
  glm::ivec2 offset{0};  // of the top left corner from the pen on the baseline, y downward
  bool colored = false;  // premultiplied RGBA for an emoji; otherwise one byte of coverage
  std::span<const std::uint8_t> pixels;
};

/// The edges of lettering, for extruding. Y is up, and the text's size is 1.
struct Lettering {
  /// A closed loop, whose first point is not repeated.
  using Contour = std::vector<Vec2>;

  /// One connected blot, such as the stem of an "i" or its dot. Blots may overlap each other.
  struct Shape {
    Contour outer;               // counter-clockwise
    std::vector<Contour> holes;  // clockwise
  };

  std::vector<Shape> shapes;
  float width = 0;
};

/// The typefaces of `data/fonts.xml`. A character that the text face lacks comes from the Chinese or
/// Japanese one, by the language in use, or from the emoji. Lengths are shares of the text's size.
class Fonts : public Shared<Fonts> {
 public:
  Fonts();
  ~Fonts();

  /// A box when no font has the character.
  Glyph Find(char32_t character, Weight weight);
  bool Has(char32_t character);
  /// The coloured form of a character such as a heart, which `Find` gives in the text's own ink.
  std::optional<Glyph> FindEmoji(char32_t character);
  /// By its name in Material Design Icons, such as "cart-outline".
  std::optional<Glyph> FindIcon(std::string_view name);
  /// The icon that an attribute names. An unknown name fails at its place.
  Glyph ReadIcon(const DataNode& node, std::string_view attribute);

  float Advance(Glyph glyph);
  float Kerning(Glyph left, Glyph right);

  /// At a size in pixels, moved right by a part of a pixel, and grown on all sides by `spread` pixels.
  GlyphImage Rasterize(Glyph glyph, float size, float shift = 0, float spread = 0);

  /// One line, which starts at x = 0 on the baseline y = 0. Emoji have no outline and leave a gap.
  Lettering TextOutline(std::string_view text, Weight weight);
  /// It lies in the square from 0 to 1.
  Lettering IconOutline(Glyph icon);

 private:
  struct Library;

  std::unique_ptr<Library> library;
};

}  // namespace engine
