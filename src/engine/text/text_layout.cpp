/*
 * Lays out text in three passes that Set runs in order. MakeCells turns each character or icon
 * into a measured cell, BreakLines divides the cells into lines, which are index ranges without
 * gaps between them, and PlaceGlyphs turns both into positioned glyphs. Cells and lines are kept
 * afterwards, so that CaretAt and OffsetAt can translate between byte offsets and places.
 * Invisible characters have cells as well, which keeps their offsets known.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/text/line_breaks.h"

namespace engine {
namespace {

// A text must fit again into the width that it measured, whatever sums that width has been through.
constexpr float kSlack = 0.01f;
// Icons have a margin within their square, and would look small beside letters of the same size.
constexpr float kInlineIconScale = 1.15f;
constexpr char32_t kEllipsis = U'…';
constexpr char32_t kAsEmoji = 0xFE0F;

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, float width) {
  textSize = text.size();
  lineHeight = style.size * style.lineHeight;
  MakeCells(text, style);
  BreakLines(style, width);
  PlaceGlyphs(style, width);
}

void TextLayout::Reserve(std::size_t textBytes) {
  // A character takes a byte or more, an ellipsis may end it, and a line seldom holds fewer than eight.
  cells.reserve(textBytes + 1);
  glyphs.reserve(textBytes + 1);
  lines.reserve(2 + textBytes / 8);
}

void TextLayout::MakeCells(std::string_view text, const TextStyle& style) {
  cells.clear();
  MarkupReader reader(text, style.markup);
  while (const auto token = reader.Next()) {
    // This selector asks for the emoji form of the character before it, whose cell is already made
    // and is changed in place. ASCII characters keep their lettering.
    if (token->character == kAsEmoji && !cells.empty() && cells.back().character > 0x7F) {
      if (const auto emoji = Fonts::Instance->FindEmoji(cells.back().character)) {
        cells.back().ink.glyph = *emoji;
        cells.back().width = Fonts::Instance->Advance(*emoji) * style.size;
      }
    }
    AddCell(*token, style);
  }
}

void TextLayout::AddCell(const MarkupReader::Token& token, const TextStyle& style) {
  Cell& cell = cells.emplace_back(Cell{.ink = {.size = style.size, .color = token.color},
                                       .character = token.character,
                                       .offset = token.offset});
  // Line feeds leave here too: they get no glyph, but their cell still ends a line.
  if (IsInvisible(token.character)) return;

  Fonts& fonts = *Fonts::Instance;
  const Weight weight = token.bold ? std::max(style.weight, Weight::bold) : style.weight;
  if (token.icon) {
    cell.ink.size *= kInlineIconScale;
    // Y runs downward, so this lowers the icon until its middle meets that of a capital letter. At
    // size 20 the icon is 23 high, and moves by 0.375 * 23 - 0.727 / 2 * 20 = 1.355.
    cell.ink.pen.y = kIconMiddle * cell.ink.size - kCapHeight / 2 * style.size;
  }
  cell.ink.glyph =
      token.icon ? *token.icon : fonts.Find(token.character == '\t' ? ' ' : token.character, weight);
  cell.width = fonts.Advance(cell.ink.glyph) * cell.ink.size;

  const auto isTabular = [&](const Cell& other) { return style.tabularDigits && IsDigit(other.character); };
  if (isTabular(cell)) {
    // Every digit takes the width of a zero and sits in the middle of it, so that changing numbers
    // do not shift. Kerning beside digits would undo this and is left out below.
    const float column = fonts.Advance(fonts.Find('0', weight)) * style.size;
    cell.ink.pen.x = (column - cell.width) / 2;
    cell.width = column;
  }
  if (cells.size() == 1) return;
  const Cell& before = cells[cells.size() - 2];
  const bool kerns = before.width > 0 && !isTabular(before) && !isTabular(cell);
  // The gap is kept apart from the width, because FillLine drops it for the first cell of a line.
  cell.gap = (style.tracking + (kerns ? fonts.Kerning(before.ink.glyph, cell.ink.glyph) : 0)) * style.size;
}

void TextLayout::BreakLines(const TextStyle& style, float width) {
  lines.clear();
  cut = splitsWord = false;
  for (std::size_t first = 0;; first = lines.back().end) {
    // The last line allowed is filled up to any character, since an ellipsis may cut a word. A
    // `maxLines` of 0 never matches and sets no limit.
    const bool isLastAllowed = LineCount() + 1 == style.maxLines;
    Line& line = lines.emplace_back(FillLine(first, width, !isLastAllowed));
    if (line.end == cells.size() || cells[line.end - 1].character == '\n') KeepLastCharacterCompany(width);
    if (line.end == cells.size()) {
      // A final line feed opens one more, empty line, where the caret can stand. Empty text
      // likewise gets one empty line.
      const bool endsInLineFeed = line.end > first && cells.back().character == '\n';
      if (!endsInLineFeed || isLastAllowed) return;
    } else if (isLastAllowed) {
      return EndInEllipsis(line, style, width);
    }
  }
}

// Writes each cell's x from the line's start, so filling again from another cell overwrites
// earlier positions. The first cell is taken even when it is too wide, which guarantees that
// BreakLines gets on.
TextLayout::Line TextLayout::FillLine(std::size_t first, float width, bool wholeWords) {
  Line line{first, first};
  std::optional<Line> upToLastBreak;
  float x = 0;
  while (line.end < cells.size()) {
    Cell& cell = cells[line.end];
    const bool isFirst = line.end == first;
    // Remembers the line as it was before this cell. With letters 10 wide, a space of 5 and a
    // width of 40, "ab cd" overflows at "d" (45) and falls back to "ab " with a width of 20.
    if (wholeWords && !isFirst && MayBreakBetween(cells[line.end - 1].character, cell.character)) {
      upToLastBreak = line;
    }
    cell.x = isFirst ? 0 : x + cell.gap;
    x = cell.x + cell.width;
    // Blanks may hang over the edge and do not count towards the line's width.
    if (cell.width > 0 && !IsBlank(cell.character)) {
      if (x > width + kSlack && !isFirst) {
        splitsWord |= wholeWords && !upToLastBreak;
        return upToLastBreak.value_or(line);
      }
      line.width = x;
    }
    ++line.end;
    if (cell.character == '\n') break;
  }
  return line;
}

// Japanese and Chinese do not end a paragraph on one lone character, with or without its full stop: so that
// "マイコンピュータ" does not leave its "タ" alone, nor "点按E。" its "E。", the line before breaks at an
// earlier place, if all that follows still fits.
void TextLayout::KeepLastCharacterCompany(float width) {
  if (lines.size() < 2 || lines.back().end == lines.back().first) return;
  Line& before = lines[lines.size() - 2];
  Line& last = lines.back();
  const auto mayBreakBefore = [&](std::size_t i) {
    return MayBreakBetween(cells[i - 1].character, cells[i].character);
  };
  const std::size_t breakAt = before.end;
  // A line feed is a wanted break, and a break inside a word too long for its line has no better
  // place.
  if (cells[breakAt - 1].character == '\n' || !mayBreakBefore(breakAt)) return;
  std::size_t lastInked = breakAt - 1;
  while (lastInked > before.first && IsBlank(cells[lastInked].character)) --lastInked;
  // Words between spaces may stand alone.
  if (!IsUnspaced(cells[lastInked].character) && !IsUnspaced(cells[breakAt].character)) return;
  // A lone character is a line that cannot break, and holds one character besides its closing marks.
  const auto isLetter = [&](const Cell& cell) {
    return cell.width > 0 && !IsBlank(cell.character) && !IsClosing(cell.character);
  };
  if (std::ranges::count_if(std::span(cells).subspan(last.first, last.end - last.first), isLetter) != 1)
    return;
  if (std::ranges::any_of(std::views::iota(last.first + 1, last.end), mayBreakBefore)) return;

  // Looks backwards for the nearest permitted break that leaves at least two cells on the line
  // before.
  std::size_t end = breakAt - 1;
  while (end > before.first + 1 && !mayBreakBefore(end)) --end;
  if (end <= before.first + 1) return;
  // This moves the cells from `end` on, which is why a failed attempt has to fill both lines
  // again.
  const Line rest = FillLine(end, width, true);
  if (rest.end == last.end) {
    before.end = end;
    before.width = cells[end - 1].x + cells[end - 1].width;
    last = rest;
  } else {  // lay both out again as they were
    before = FillLine(before.first, width, true);
    last = FillLine(last.first, width, true);
  }
}

// Needs a cell after the line's end, which BreakLines makes sure of, as the dots overwrite the
// first cell left out. With cells and dots 10 wide and a width of 50, five cells shrink to four
// and the dots. If not even one cell fits beside them, the dots stand alone at x = 0.
void TextLayout::EndInEllipsis(Line& line, const TextStyle& style, float width) {
  const Glyph dots = Fonts::Instance->Find(kEllipsis, style.weight);
  const float dotsWidth = Fonts::Instance->Advance(dots) * style.size;
  const auto right = [&] {
    return line.end > line.first ? cells[line.end - 1].x + cells[line.end - 1].width : 0;
  };
  while (line.end > line.first &&
         (IsBlank(cells[line.end - 1].character) || right() + dotsWidth > width + kSlack)) {
    --line.end;
  }

  Cell& cell = cells[line.end];
  // The new cell is complete before it is assigned, so it can take over the colour and offset of
  // the one it replaces.
  cell = {.ink = {.glyph = dots, .size = style.size, .color = cell.ink.color},
          .character = kEllipsis,
          .offset = cell.offset,
          .width = dotsWidth,
          .x = right()};
  line.width = cell.x + cell.width;
  cells.resize(++line.end);
  cut = true;
}

void TextLayout::PlaceGlyphs(const TextStyle& style, float width) {
  // BreakLines leaves at least one line, without which there would be no maximum to take.
  size = {std::ranges::max(lines, {}, &Line::width).width, lineHeight * LineCount()};
  // Without a finite width, lines are aligned within the widest of them.
  const float room = std::isfinite(width) ? width : size.x;
  const float share = style.align == TextAlign::left ? 0 : style.align == TextAlign::center ? 0.5f : 1;

  glyphs.clear();
  // Centres capitals in the line: at size 20 and line height 24 the baseline is at 19.27, with
  // 4.73 free above and below them.
  float baseline = (lineHeight + kCapHeight * style.size) / 2;
  for (Line& line : lines) {
    line.left = (room - line.width) * share;
    for (const Cell& cell : std::span(cells).subspan(line.first, line.end - line.first)) {
      if (IsBlank(cell.character) || IsInvisible(cell.character)) continue;
      // The pen already holds the shift of an icon or a centred digit, so the position is added to
      // it.
      glyphs.emplace_back(cell.ink).pen += Vec2(line.left + cell.x, baseline);
    }
    baseline += lineHeight;
  }
}

// A line that goes on in the next keeps its caret before its last cell: after it is the next line's start.
std::pair<float, std::size_t> TextLayout::EndOf(const Line& line) const {
  // Only the last line can be empty, so the end of the text is the right offset.
  if (line.end == line.first) return {line.left, textSize};
  const Cell& last = cells[line.end - 1];
  // Compares addresses, so the argument must be an element of `lines` and not a copy.
  if (&line != &lines.back()) return {line.left + last.x, last.offset};
  return {line.left + last.x + last.width, textSize};
}

Rect TextLayout::CaretAt(std::size_t offset) const {
  if (lines.empty()) return {};
  // Offsets rise from cell to cell, which the binary search needs. An offset inside a tag or a
  // character goes to the next cell.
  const std::size_t cell = std::ranges::lower_bound(cells, offset, {}, &Cell::offset) - cells.begin();
  // The last line that starts at or before the cell. The first line starts at 0, so there is one
  // to step back to.
  const auto line = std::ranges::upper_bound(lines, cell, {}, &Line::first) - 1;
  const float x = cell < cells.size() ? line->left + cells[cell].x : EndOf(*line).first;
  return {{x, lineHeight * (line - lines.begin())}, {0, lineHeight}};
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
  if (lines.empty() || lineHeight <= 0) return 0;
  const Line& line =
      lines[static_cast<std::size_t>(std::clamp<float>(point.y / lineHeight, 0, LineCount() - 1))];
  for (const Cell& cell : std::span(cells).subspan(line.first, line.end - line.first)) {
    // A point left of a cell's middle puts the caret before it: with a cell from 20 to 30, 24
    // stops here and 26 goes on. Cells without width offer no place to hit.
    if (cell.width > 0 && point.x < line.left + cell.x + cell.width / 2) return cell.offset;
  }
  return EndOf(line).second;
}

}  // namespace engine
