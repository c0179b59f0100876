/*
 * Holds the commands that report on the game, check it or save a picture of it, and the table by
 * which they are found. They print through the Game or throw a Failure, which stops the script.
 * Looking is not always passive: `where` may scroll and lets a frame pass, and `until` runs frames
 * while it waits.
 */
#include <algorithm>

#include "engine/model/contact_sheet.h"
#include "engine/model/models.h"
#include "engine/render/window.h"
#include "engine/store/store.h"
#include "engine/ui/inspection.h"
#include "player/items/all_game_objets.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/conditions.h"
#include "tools/playtest/finger.h"

namespace playtest {
namespace {

using engine::Application;
using engine::ContactSheetEntry;

void Screen(Game& game, Arguments&) { PrintScreen(game); }

void Where(Game& game, Arguments& arguments) {
  // Turning the pixel into whole numbers cuts the fraction: 12.9 becomes 12.
  const glm::ivec2 pixel = TouchablePixel(TakeControl(game, arguments));
  game.Print("{} {}", pixel.x, pixel.y);
}

void Get(Game& game, Arguments& arguments) {
  const std::string& key = arguments.Take("KEY");
  // Find tells an absent key from a stored empty text, which StoredText alone cannot.
  game.Print("{} = {}", key, engine::Store::Instance->Find(key) ? StoredText(key) : "(absent)");
}

void Shot(Game&, Arguments& arguments) {
  Application::Instance->Draw();
  engine::SavePng(engine::Window::Instance->ReadPixels(), arguments.Take("FILE"));
}

void Expect(Game&, Arguments& arguments) {
  // Asked just once, with no frame passing; `until` is the one that waits.
  if (const std::string instead = TakeCondition(arguments)(); !instead.empty()) throw Failure("{}", instead);
}

void Until(Game& game, Arguments& arguments) {
  const float seconds = arguments.TakeNumber("SECONDS");
  const Condition condition = TakeCondition(arguments);
  if (!game.RunUntil(seconds, [&] { return condition().empty(); }))
    throw Failure("after {} s, {}", seconds, condition());
}

/// "group:bed" adds a group's items, and "group:" all items. Any other word adds the models named with it.
/// What an earlier word has put on the sheet is not put there again.
void AddToSheet(std::string_view word, std::vector<ContactSheetEntry>& entries) {
  constexpr std::string_view kGroup = "group:";
  bool matches = false;
  const auto add = [&](const std::string& label, const engine::DataNode& use) {
    // Set before the test for duplicates, so a word whose matches are all on the sheet already is
    // no error.
    matches = true;
    if (std::ranges::find(entries, label, &ContactSheetEntry::label) == entries.end())
      entries.push_back({label, use});
  };
  if (word.starts_with(kGroup)) {
    for (const player::Item& item : player::AllGameObjets::Instance->allItems) {
      if (word == kGroup || word.substr(kGroup.size()) == item.itemGroup) add(item.itemName, item.model);
    }
  } else {
    for (const std::string& name : engine::Models::Instance->Names()) {
      // Part of a name is enough, and the empty word is part of every name: that is how a sheet
      // without words gets all models.
      if (name.find(word) != std::string::npos) add(name, engine::Models::Instance->UseOf(name));
    }
  }
  if (!matches) throw Failure("nothing matches '{}'", word);
}

void Sheet(Game&, Arguments& arguments) {
  const std::string& file = arguments.Take("FILE");
  // Lives to the end of the command, so the catalogue is there while the words are matched and the
  // sheet is drawn.
  std::optional<engine::Object> catalogue;  // the menu has none
  if (!player::AllGameObjets::Instance) catalogue.emplace("Catalogue").Add<player::AllGameObjets>();

  std::vector<ContactSheetEntry> entries;
  if (arguments.IsEmpty()) AddToSheet("", entries);
  while (!arguments.IsEmpty()) AddToSheet(arguments.Take("WORD"), entries);
  // Comes after the words, so one that matches nothing fails before a window is opened.
  Application::Instance->OpenWindow();
  // Twelve entries are still few; the thirteenth switches both numbers.
  const bool isFew = entries.size() <= 12;
  engine::SavePng(engine::DrawContactSheet(entries, isFew ? 4 : 7, isFew ? 400 : 256), file);
}

constexpr Command kCommands[] = {
    {"screen", Screen}, {"where", Where},     {"get", Get},       {"shot", Shot},   {"expect", Expect},
    {"until", Until},   {"measure", Measure}, {"memory", Memory}, {"sheet", Sheet}, {"journal", Journal},
};

}  // namespace

// The table is static, so the span and the commands found through it stay valid.
std::span<const Command> LookingCommands() { return kCommands; }

void PrintScreen(Game& game) {
  for (const engine::ShownElement& shown : engine::ListShown()) {
    // An element without text is left out unless it listens itself or shows progress. An icon
    // whose touches go to the button around it is thus not listed.
    if (shown.text.empty() && shown.listener != shown.element && shown.kind != "progress") continue;
    // A field with the id name, no text and the value Ann, in view and without a state, gives
    // `field @name = Ann`.
    std::string line = shown.kind;
    if (!shown.id.empty()) line += " @" + shown.id;
    if (!shown.text.empty()) line += " \"" + shown.text + '"';
    if (!shown.value.empty()) line += " = " + shown.value;
    if (!shown.state.empty()) line += " [" + shown.state + "]";
    if (!shown.isInView) line += " [out of view]";
    if (shown.isCut) line += " [CUT OFF]";
    game.Print("{}", line);
  }
}

}  // namespace playtest
