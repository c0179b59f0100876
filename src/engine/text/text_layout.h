#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace engine {

enum class TextAlign : std::uint8_t { left, center, right };

inline constexpr float kUnboundedWidth = std::numeric_limits<float>::infinity();

/// All that decides where a text's glyphs lie. Its colour is given when it is painted.
struct TextStyle {
  bool operator==(const TextStyle&) const = default;

  float size = 18;
  Weight weight = Weight::regular;
  TextAlign align = TextAlign::left;
  float lineHeight = 1.3f;  // times the size; capitals are centred in their line
  float tracking = 0;       // room between letters, times the size
  /// What does not fit into so many lines of the width ends in an ellipsis. 0 sets no limit.
  int maxLines = 0;
  /// Gives all digits one width, so that a running counter stands still.
  bool tabularDigits = false;
  /// Reads the tags that `MarkupReader` knows.
  bool markup = false;
};

/// A text broken into lines, in interface units from its top left corner, the same at any drawing scale.
class TextLayout {
 public:
  struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen;  // on the baseline
    float size = 0;
    std::optional<Color> color;  // from markup
  };

  /// Wraps at the width and aligns within it; without one, within the longest line. Reuses its memory.
  void Set(std::string_view text, const TextStyle& style, float width = kUnboundedWidth);
  /// Makes room for a text of that many bytes, so that laying it out later allocates nothing.
  void Reserve(std::size_t textBytes);

  /// The longest line's width, and the height of all lines. An empty text is one line high.
  Vec2 Size() const { return size; }
  int LineCount() const { return static_cast<int>(lines.size()); }
  /// Whether the limit on lines took some of the text away.
  bool IsCut() const { return cut; }
  /// Whether a word was too long for the width, and goes on in the next line.
  bool SplitsWord() const { return splitsWord; }
  /// The glyphs that leave ink, in reading order.
  std::span<const PlacedGlyph> Glyphs() const { return glyphs; }

  /// The caret before the character at a byte offset: as high as its line, and of no width.
  Rect CaretAt(std::size_t offset) const;
  /// The byte offset of the caret that is nearest to a point.
  std::size_t OffsetAt(Vec2 point) const;

 private:
  /// The room that one character or icon takes.
  struct Cell {
    PlacedGlyph ink;  // its pen is relative to the cell's start on the baseline
    char32_t character = 0;
    std::size_t offset = 0;
    float gap = 0;  // kerning and tracking after the cell before, unless a line starts here
    float width = 0;
    float x = 0;  // from the start of its line
  };

  struct Line {
    std::size_t first = 0, end = 0;  // cells, with the blanks and the line feed that it ends in
    float left = 0;
    float width = 0;  // without those blanks
  };

  void MakeCells(std::string_view text, const TextStyle& style);
  void AddCell(const MarkupReader::Token& token, const TextStyle& style);
  void BreakLines(const TextStyle& style, float width);
  Line FillLine(std::size_t first, float width, bool wholeWords);
  void KeepLastCharacterCompany(float width);
  void EndInEllipsis(Line& line, const TextStyle& style, float width);
  void PlaceGlyphs(const TextStyle& style, float width);
  /// Where the caret stands at the end of a line, and the byte offset that it has there.
  std::pair<float, std::size_t> EndOf(const Line& line) const;

  std::vector<Cell> cells;
  std::vector<Line> lines;
  std::vector<PlacedGlyph> glyphs;
  std::size_t textSize = 0;
  float lineHeight = 0;
  Vec2 size;
  bool cut = false;
  bool splitsWord = false;
};

}  // namespace engine
