#include "engine/text/line_breaks.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace engine {
namespace {

struct Range {
  char32_t first, last;
};

constexpr char32_t kZeroWidthSpace = 0x200B;

constexpr Range kInvisible[] = {
    {0x00, 0x08},        // control codes, around the tab
    {0x0A, 0x1F},        //
    {0x7F, 0x9F},        //
    {0xAD, 0xAD},        // the soft hyphen
    {0x200B, 0x200F},    // joiners and marks of direction
    {0x2028, 0x202E},    //
    {0x2060, 0x206F},    //
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // the byte order mark
    {0x1F3FB, 0x1F3FF},  // skin tones of emoji
    {0xE0000, 0xE01EF},  // tags
};

// What is written without spaces.
constexpr Range kUnspaced[] = {
    {0x2E80, 0x9FFF},    // punctuation, kana and Han characters
    {0xF900, 0xFAFF},    // more Han characters
    {0xFF00, 0xFF9F},    // full-width forms
    {0x1F000, 0x3FFFF},  // emoji and rare Han characters
};

constexpr std::u32string_view kNeverStartsLine =
    U"!%),.:;?]}»’”…‥、。，．：；！？％）］｝〉》」』】〕〗〙・ー〜～々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverEndsLine = U"$([{«‘“¿¡（［｛〈《「『【〔〖〘￥＄";
constexpr std::u32string_view kJoinsWords = U"-/–—";

bool IsIn(std::span<const Range> ranges, char32_t character) {
  return std::ranges::any_of(
      ranges, [=](Range range) { return range.first <= character && character <= range.last; });
}

bool IsIn(std::u32string_view set, char32_t character) { return set.find(character) != set.npos; }

}  // namespace

bool IsBlank(char32_t character) { return IsIn(U" \t\n\u3000", character); }

bool IsInvisible(char32_t character) { return IsIn(kInvisible, character); }

bool IsUnspaced(char32_t character) { return IsIn(kUnspaced, character); }

bool IsClosing(char32_t character) { return IsIn(kNeverStartsLine, character); }

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsBlank(after) || IsInvisible(after)) return false;
  if (IsIn(kNeverStartsLine, after) || IsIn(kNeverEndsLine, before)) return false;
  if (IsBlank(before) || before == kZeroWidthSpace) return true;
  if (IsIn(kJoinsWords, before)) return after >= 'A';  // "-5" and "3/10" stay whole
  return IsIn(kUnspaced, before) || IsIn(kUnspaced, after);
}

}  // namespace engine
