#pragma once

namespace engine {

/// A space that a line may end in, or a line feed.
bool IsBlank(char32_t character);

/// A character that neither shows nor takes room, such as a joiner or a control code.
bool IsInvisible(char32_t character);

/// A mark that closes what comes before it, such as "。" or ")", and so never starts a line.
bool IsClosing(char32_t character);

/// Whether it belongs to a script that is written without spaces between words, such as Chinese.
bool IsUnspaced(char32_t character);

/// Whether a line may end between two characters: after a blank or a hyphen, or anywhere in Chinese and
/// Japanese, but never so that punctuation is parted from its word.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
