/*
 * Looks texts up by their English wording in one catalogue per language, read from disk when that
 * language is first set. `Tr` asks the shared `Translations`, which answers from `current` or
 * hands the English back. The form of `Tr` that takes values passes the result on to
 * `FillPlaceholders`.
 */
#include "engine/text/translation.h"

#include <SDL_locale.h>
#include <SDL_stdinc.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/data/data_files.h"
#include "engine/text/po_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

StringMap<std::string> LoadCatalogue(const fs::path& folder) {
  std::vector<fs::path> paths;
  // With an error code to fill, a missing folder yields no paths instead of an exception. The
  // catalogue is then empty, and its language shows English.
  std::error_code noSuchFolder;
  for (const fs::path& path : fs::directory_iterator(folder, noSuchFolder)) {
    if (path.extension() == ".po") paths.push_back(path);
  }
  // Directory order is unspecified, so sorting keeps the order in which files enter the catalogue
  // the same everywhere.
  std::ranges::sort(paths);

  StringMap<std::string> catalogue;
  for (const fs::path& path : paths) {
    std::ifstream file(path);
    if (!file) throw DataError(path.string() + ": the file cannot be read");
    ReadPoFile(file, path.string(), catalogue);
  }
  return catalogue;
}

}  // namespace

Translations::Translations() : Translations(DataPath("locale")) {}

void Translations::SetLanguage(std::string_view code) {
  if (code == language) return;
  auto catalogue = catalogues.find(code);
  if (catalogue == catalogues.end()) {
    // Loading comes before any member changes: if it throws, the old language stays in force.
    catalogue = catalogues.emplace(code, LoadCatalogue(fs::path(folder) / code)).first;
  }
  current = &catalogue->second;
  language = code;
  languageChanged.Raise();
}

std::string_view Translations::Translate(std::string_view english) const {
  if (!current) return english;
  const auto entry = current->find(english);
  // The view points into the catalogue or at the caller's own text, which must then outlive it.
  return entry == current->end() ? english : entry->second;
}

std::vector<std::string> PreferredLanguages() {
  std::vector<std::string> codes;
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
    codes.emplace_back(locale->language);
  }
  return codes;
}

std::string_view Tr(std::string_view english) {
  return Translations::Instance ? Translations::Instance->Translate(english) : english;
}

std::string FillPlaceholders(std::string_view text, std::span<const std::string> values) {
  std::string filled;
  const char* const end = text.data() + text.size();
  for (const char* next = text.data(); next != end; ++next) {
    if (*next == '{') {
      // Starts out of range and stays so if no number can be read, so `{}` and `{x}` are copied as
      // they are. With two values, `{1}` gives the second and `{2}` stays.
      std::size_t index = values.size();
      const char* const after = std::from_chars(next + 1, end, index).ptr;
      if (index < values.size() && after != end && *after == '}') {
        filled += values[index];
        next = after;
        continue;
      }
    }
    filled += *next;
  }
  return filled;
}

}  // namespace engine
