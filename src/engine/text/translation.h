#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/core/string_map.h"
#include "engine/text/numbers.h"

namespace engine {

/// The catalogue of the language in use, from the PO files under `data/locale/<code>/`.
class Translations : public Shared<Translations> {
 public:
  Translations();
  /// With the languages' folders somewhere else.
  explicit Translations(std::string folder) : folder(std::move(folder)) {}

  /// Takes a code such as "de" or "zh". "en" is the language that texts are written in.
  void SetLanguage(std::string_view code);
  std::string_view Language() const { return language; }

  std::string_view Translate(std::string_view english) const;

  Event<> languageChanged;

 private:
  using Catalogue = StringMap<std::string>;

  std::string folder;
  std::string language = "en";
  StringMap<Catalogue> catalogues;  // kept, so that what `Tr` has handed out outlives a change of language
  const Catalogue* current = nullptr;
};

/// The codes of the languages that the system's user reads, the best first: "de", "zh".
std::vector<std::string> PreferredLanguages();

/// The text in the player's language, or the English that was passed when there is no translation.
std::string_view Tr(std::string_view english);

/// Puts the values in place of `{0}`, `{1}` and so on. Any other brace stays as it is.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> values);

template <class Value>
std::string PlaceholderText(const Value& value) {
  if constexpr (std::is_floating_point_v<Value>) {
    return Plain(static_cast<float>(value));
  } else if constexpr (std::is_integral_v<Value>) {
    return std::to_string(value);
  } else {
    return std::string(value);
  }
}

/// The same with values for its placeholders: `Tr("I can sleep after {0} hours", hours)`.
template <class... Values>
requires(sizeof...(Values) > 0) std::string Tr(std::string_view english, const Values&... values) {
  const std::string texts[] = {PlaceholderText(values)...};
  return FillPlaceholders(Tr(english), texts);
}

/// Marks a text in a table for translation. It goes through `Tr` where it is shown.
constexpr std::string_view TrLater(std::string_view english) { return english; }

}  // namespace engine
