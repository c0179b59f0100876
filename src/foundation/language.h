#pragma once

#include <string>
#include <string_view>

#include "engine/store/key.h"

namespace foundation {

inline constexpr engine::Key<std::string> kLanguage{"language"};

struct Language {
  std::string_view name;  // as it is stored
  std::string_view code;  // its folder under data/locale/
};

inline constexpr Language kLanguages[] = {
    {"english", "en"},    {"chinese", "zh"},  {"french", "fr"}, {"german", "de"},  {"spanish", "es"},
    {"portuguese", "pt"}, {"japanese", "ja"}, {"polish", "pl"}, {"russian", "ru"}, {"turkish", "tr"},
};

/// English when the store names none of the ten.
const Language& StoredLanguage();

/// Has every text follow the stored language.
void ApplyStoredLanguage();
/// For when there is no store to read: the first of the ten that the system's user reads, or English.
void ApplySystemLanguage();

}  // namespace foundation
