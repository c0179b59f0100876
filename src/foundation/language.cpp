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

}  // namespace foundation
