/*
 * Turns a durability into words, a colour and a bar for the player. Higher numbers mean worse
 * condition, and each function looks its value up in bands that begin at the given number.
 */
#include "player/bag/condition.h"

#include "engine/core/band.h"
#include "engine/data/palette.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/progress.h"
#include "player/bag/stored_item.h"

namespace player {
namespace {

using engine::Band;
using engine::Lookup;
using engine::Tr;
using engine::TrLater;

struct Words {
  std::string_view food;
  std::string_view cloth;  // English in every language
};

// The bands stand in ascending order of their lower bounds: 20 falls in the one from 15, "A little
// dirty".
constexpr Band<Words> kWords[] = {
    {0, {TrLater("Very Fresh"), "Very Clean"}},
    {10, {TrLater("Fresh"), "Clean"}},
    {15, {TrLater("A little dirty"), "A little dirty"}},
    {30, {TrLater("Smells a little dirty"), "It smells of sweat"}},
    {50, {TrLater("Needs to be eat"), "Needs to be washed"}},
    {65, {TrLater("Started to stink"), "Started to stink"}},
    {80, {TrLater("Started to rot"), "Smell dirty"}},
    {90, {TrLater("Looks disgusting"), "Looks disgusting"}},
};

// From 40 on, food makes the player ill and clothes cost hygiene.
constexpr Band<std::string_view> kColors[] = {{0, "green"}, {20, "amber"}, {40, "red"}};

}  // namespace

// The table only marks the food words for translation; they are translated here, at each call.
std::string_view FreshnessWords(float durability) { return Tr(Lookup(kWords, durability).food); }
std::string_view DirtWords(float durability) { return Lookup(kWords, durability).cloth; }

engine::Color ConditionColor(float durability) { return engine::PaletteColor(Lookup(kColors, durability)); }

void ShowCondition(engine::Progress& bar, float durability) {
  // Durability counts up toward the worst, so it is subtracted to make the bar shrink as the item
  // spoils.
  bar.SetValue(kWorstDurability - durability);
  bar.element.SetAccent(ConditionColor(durability));
}

}  // namespace player
