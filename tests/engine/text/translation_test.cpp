/*
 * Runs a small German catalogue through language switching, lookup and placeholder filling, then
 * checks the errors for malformed catalogues.
 */
#include "engine/text/translation.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/text/po_file.h"
#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

// Holds an entry split over several lines with escapes, next to a fuzzy, an empty and an obsolete
// one, which must all count as untranslated.
constexpr std::string_view kGerman = R"(msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#: src/home/bed.cpp
msgid "Press to "
"Sleep"
msgstr ""
"Zum \"Schlafen\"\n"
"drücken"

#, fuzzy
msgid "Guessed"
msgstr "Geraten"

msgid "Missing"
msgstr ""

#, fuzzy
#~ msgid "Gone"
#~ msgstr "Weg"

msgid "{0} gave {1}"
msgstr "{1} von {0} {2} {x} {"
)";

TEST(Translations, FollowTheLanguageAndFallBackToEnglish) {
  const std::filesystem::path folder = ProgramFolder() + "test_locale";
  std::filesystem::create_directories(folder / "de");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // language is loaded.
  std::ofstream(folder / "de/home.po") << kGerman;
  Translations translations(folder);
  int changes = 0;
  translations.languageChanged.Listen([&] { ++changes; });

  translations.SetLanguage("de");
  translations.SetLanguage("de");
  const std::string_view prompt = Tr("Press to Sleep");
  // The empty string must return itself, not the catalogue header, which is stored under an empty
  // msgid.
  for (const std::string_view untranslated : {"Guessed", "Missing", "Gone", ""}) {
    EXPECT_EQ(Tr(untranslated), untranslated);
  }
  // Arguments are inserted once: the "{1}" given as text is not filled in again. Placeholders
  // without an argument stay as they are.
  EXPECT_EQ(Tr("{0} gave {1}", "{1}", 12.5f), "12.5 von {1} {2} {x} {");

  translations.SetLanguage("en");
  EXPECT_EQ(Tr("{0} gave {1}", std::string("Ana"), 3), "Ana gave 3");
  // The view taken while German was set must still be readable after the switch to English.
  EXPECT_EQ(prompt, "Zum \"Schlafen\"\ndrücken");
  // Setting German a second time is not a change, so two remain.
  EXPECT_EQ(changes, 2);
}

TEST(Translations, ABrokenCatalogueNamesItsLine) {
  for (const std::string line :
       {"msgstr \"open", "msgstr \"\\q\"", "msgid_plural \"beds\"", "msgctxt \"verb\""}) {
    std::istringstream file("msgid \"bed\"\n" + line);
    StringMap<std::string> catalogue;
    EXPECT_THAT(DataErrorOf([&] { ReadPoFile(file, "de.po", catalogue); }), testing::StartsWith("de.po:2:"));
  }
}

}  // namespace
}  // namespace engine
