#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/shared.h"

namespace engine {

/// The catalogue of the language in use, from the PO files under `data/locale/<code>/`.
class Translations : public Shared<Translations> {
 public:
  /// Takes a code such as "de" or "zh". "en" is the language that texts are written in.
  void SetLanguage(std::string_view code);
  std::string_view Language() const;

  Event<> languageChanged;
};

/// The text in the player's language, or the English that was passed when there is no translation.
std::string_view Tr(std::string_view english);

/// The same with values for its placeholders: `Tr("I can sleep after {0} hours", hours)`.
template <class... Values>
requires(sizeof...(Values) > 0) std::string Tr(std::string_view english, const Values&... values);

/// Marks a text in a table for translation. It goes through `Tr` where it is shown.
constexpr std::string_view TrLater(std::string_view english) { return english; }

}  // namespace engine
