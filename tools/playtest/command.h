#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// Why a script cannot go on.
class Failure : public std::runtime_error {
 public:
  template <class... Args>
  explicit Failure(fmt::format_string<Args...> format, Args&&... args)
      : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The words of one line of a script, which a command takes from the front.
class Arguments {
 public:
  struct Word {
    std::string text;
    bool wasQuoted = false;
  };

  /// Splits the line at blanks outside quotes, drops its comment, and fills in `$key` from the store.
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return next == words.size(); }
  /// `what` names it in the complaint when it is missing.
  const Word& TakeWord(std::string_view what);
  const std::string& Take(std::string_view what) { return TakeWord(what).text; }
  float TakeNumber(std::string_view what);
  float TakeNumberOr(std::string_view what, float fallback) {
    return IsEmpty() ? fallback : TakeNumber(what);
  }
  void ExpectEnd() const;

 private:
  std::vector<Word> words;
  std::size_t next = 0;
};

class Game;

struct Command {
  std::string_view name;
  void (*run)(Game&, Arguments&);
};

/// A stored value as text; empty when the key is absent.
std::string StoredText(std::string_view key);

}  // namespace playtest
