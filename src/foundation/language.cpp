/*
 * Matches the stored name or the system's preferences against the language table, falling back to
 * its first entry.
 */
#include "foundation/language.h"

#include "engine/text/translation.h"

namespace foundation {

const Language& StoredLanguage() {
  for (const Language& language : kLanguages) {
    if (kLanguage.Is(language.name)) return language;
  }
  return kLanguages[0];
}

void ApplyStoredLanguage() { engine::Translations::Instance->SetLanguage(StoredLanguage().code); }

void ApplySystemLanguage() {
  // The user's order outranks the table's: preferences of "it", "fr", "en" give French, though
  // English comes first in `kLanguages`.
  for (const std::string& code : engine::PreferredLanguages()) {
    for (const Language& language : kLanguages) {
      if (language.code == code) return engine::Translations::Instance->SetLanguage(code);
    }
  }
  engine::Translations::Instance->SetLanguage(kLanguages[0].code);
}

}  // namespace foundation
