#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/translation.h"

namespace engine {
namespace {

/// Keeps a rounding error from breaking a line.
constexpr float kSlack = 0.25f;
/// Lines carry some air, so a box may be lower than they are by this share of the size and lose nothing.
constexpr float kSpareLeading = 0.3f;
/// The room that every text keeps from the start, in bytes.
constexpr std::size_t kShortText = 8;

}  // namespace

Text::Text(Object& object, const DataNode& node)
    : Element(object, node), isMarkup(node.Get("markup", false)) {
  if (node.Get("raw", false)) {
    words = node.content;
  } else {
    english = node.content;
    Retranslate();
  }
  // A number or a name may come later, in the middle of a frame.
  layout.Reserve(std::max(words.size(), kShortText));
}

void Text::SetTranslated(std::string_view value) {
  english = value;
  Show(value.empty() ? value : Tr(value), false);
}

void Text::Retranslate() {
  if (english.empty()) return;
  Show(Tr(english), isMarkup);
}

void Text::Show(std::string_view value, bool markup) {
  if (words == value && isMarkup == markup) return;
  words = value;
  isMarkup = markup;
  layout.Reserve(words.size());
  laidOutFor.reset();
  fittedFor.reset();
  Relayout();
}

TextStyle Text::WantedStyle() const {
  const Typography& typography = style.typography;
  return {.size = FontSize(),
          .weight = FontWeight(),
          .align = rules.align == Alignment::center ? TextAlign::center
                   : rules.align == Alignment::end  ? TextAlign::right
                                                    : TextAlign::left,
          .lineHeight = typography.lineHeight,
          .tracking = typography.tracking,
          .tabularDigits = typography.tabular,
          .markup = isMarkup};
}

void Text::Set(const TextStyle& textStyle, float width) {
  if (laidOutFor == std::pair(textStyle, width)) return;
  laidOutFor = {textStyle, width};
  fittedFor.reset();
  layout.Set(words, textStyle, width);
}

void Text::Fit(Vec2 room) {
  const TextStyle wanted = WantedStyle();
  if (fittedFor == std::pair(wanted, room)) return;
  const Typography& typography = style.typography;
  const float width = typography.fit == TextFit::none ? kUnboundedWidth : room.x + kSlack;
  const int lines = typography.lines > 0 || typography.fit == TextFit::wrap ? typography.lines : 1;

  TextStyle tried = wanted;
  if (typography.fit == TextFit::ellipsis) tried.maxLines = lines;
  const auto isTooHigh = [&] { return layout.Size().y > room.y + tried.size * kSpareLeading; };
  const auto isTooLarge = [&] {
    // A translation may bring a word too long for its box: it is set smaller before it is split.
    const bool splitsOurWord =
        layout.SplitsWord() && (tried.size > Theme::Instance->fontSize || !english.empty());
    return isTooHigh() || splitsOurWord || (lines > 0 && layout.LineCount() > lines);
  };
  Set(tried, width);
  const float smallest = Theme::Instance->smallestFontSize;
  while (typography.fit != TextFit::none && tried.size > smallest && isTooLarge()) {
    tried.size = std::max(smallest, std::floor(tried.size * 0.94f));
    Set(tried, width);
  }
  if (typography.fit != TextFit::none && layout.LineCount() > 1 && isTooHigh()) {
    tried.maxLines = std::max(1, static_cast<int>((room.y / tried.size + kSpareLeading) / tried.lineHeight));
    Set(tried, width);
  }
  fittedFor = {wanted, room};
}

float Text::ContentWidth() {
  Set(WantedStyle(), kUnboundedWidth);
  return layout.Size().x;
}

float Text::ContentHeight(float width) {
  Fit({width, kUnboundedWidth});
  return layout.Size().y;
}

Vec2 Text::Settle() {
  const Rect inner = Inner();
  Fit(inner.size);
  // A text that grows down a column reads from the top; any other is a label, in the middle of its box.
  const bool isAtTop = rules.justify == Alignment::start && ParentFlow() == Flow::column && rules.grow > 0;
  const float share = isAtTop ? 0 : rules.justify == Alignment::end ? 1 : 0.5f;
  const Vec2 spare = inner.size - layout.Size();
  // The lines of any other text have been aligned within its width.
  const float left = style.typography.fit == TextFit::none ? spare.x * FractionOf(rules.align) : 0;
  return inner.position + Vec2(left, spare.y * share);
}

void Text::PaintContent(Painter& painter, const Rect& inner, const Surroundings& around) {
  if (words.empty()) return;
  const Vec2 corner = inner.position - Inner().position + Settle();
  painter.DrawText(corner, layout, Ink(around.color));
}

bool Text::IsCut() {
  Frame();
  Settle();
  if (words.empty() || style.typography.fit == TextFit::ellipsis) return false;
  // What a player types may well be one endless word.
  if (layout.SplitsWord() && (!english.empty() || style.typography.fit == TextFit::shrink)) return true;
  const Vec2 room = Inner().size + Vec2(1, layout.Size().y / static_cast<float>(layout.LineCount()) / 3);
  return layout.IsCut() || layout.Size().x > room.x || layout.Size().y > room.y;
}

Rect Text::CaretAt(std::size_t offset) {
  Frame();
  const Vec2 corner = Settle();
  const Rect caret = layout.CaretAt(offset);
  return {corner + caret.position, caret.size};
}

std::size_t Text::OffsetAt(Vec2 point) {
  Frame();
  const Vec2 corner = Settle();
  return layout.OffsetAt(point - corner);
}

}  // namespace engine
