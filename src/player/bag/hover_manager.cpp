/*
 * Fills the hover card for a stored item. Show passes a changed item to CardOf, which picks the
 * icon, up to three facts and the condition words by the item's kind, then writes them into the
 * card's controls. An item of no known kind hides the card.
 */
#include "player/bag/hover_manager.h"

#include <optional>

#include "engine/text/translation.h"
#include "player/bag/condition.h"
#include "player/items/item.h"

namespace player {
namespace {

using engine::Fixed;
using engine::Text;
using engine::Tr;

constexpr std::string_view kFactColumns[] = {"fact0", "fact1", "fact2"};

struct Fact {
  std::string_view label;
  std::string value;
};

struct Card {
  std::string_view icon;
  std::vector<Fact> facts;
  std::string_view condition;
};

// The first flag that is set decides. A part with none of them is described as storage, by
// capacity and speed.
std::vector<Fact> FactsOfPart(const Item& part) {
  const Fact type{Tr("Type"), part.componentType}, socket{Tr("Socket"), part.socketName};
  if (part.isMotherboard) return {type, socket};
  if (part.isCpu) return {type, {Tr("Speed"), Tr("{0}Ghz", part.ghz)}, socket};
  if (part.isDisplayCard) return {type, {Tr("Memory"), Tr("{0}GB", part.displayCardGB)}};
  if (part.isRam) {
    return {type, {Tr("Memory"), Tr("{0}GB", part.ramGB)}, {Tr("Speed"), Tr("{0}Mhz", part.ramMhz)}};
  }
  return {type, {Tr("Capacity"), Tr("{0}GB", part.hddCapacity)}, {Tr("Speed"), Tr("{0}Mb/s", part.hddSpeed)}};
}

// Computer parts come first, then clothes, then food, so an item with several flags gets the first
// card that fits. Parts have a fixed label where the others have words that follow the durability.
std::optional<Card> CardOf(const Item& item, float durability) {
  if (item.isComputerComponents) return Card{"chip", FactsOfPart(item), Tr("Condition")};
  if (item.isCloth) {
    return Card{"tshirt-crew",
                {{Tr("Charisma"), Fixed(item.charismaPoint, 0)}, {Tr("Warmth"), Fixed(item.heatPoint, 0)}},
                DirtWords(durability)};
  }
  if (!item.isFood) return std::nullopt;
  return Card{"food-apple",
              {{Tr("Calories"), Fixed(item.calories, 0)},
               {Tr("Happiness"), Fixed(item.happiness, 0)},
               {Tr("Fullness"), Fixed(item.food, 0)}},
              FreshnessWords(durability)};
}

}  // namespace

void HoverManager::Show(StoredItem stored) {
  // BagPointer calls this every frame, so an unchanged item ends here without touching the
  // controls.
  if (std::exchange(shown, stored) == stored) return;
  const std::optional<Card> content = stored ? CardOf(*stored.item, stored.durability) : std::nullopt;
  object.SetActive(content.has_value());
  if (!content) return;

  kindIcon.SetIcon(content->icon);
  ItemName.SetText(stored.item->showdItemName);
  // Goes over the columns, not the facts, so that unused ones are blanked: a motherboard has two
  // facts, and the third column would otherwise keep the last item's text. A fourth fact would not
  // be shown.
  for (std::size_t i = 0; i < std::size(kFactColumns); ++i) {
    const Fact fact = i < content->facts.size() ? content->facts[i] : Fact();
    engine::Object& column = Find(kFactColumns[i]);
    column.Find<Text>("label").SetText(fact.label);
    column.Find<Text>("value").SetText(fact.value);
  }
  dirtyInfoTxt.SetText(content->condition);
  dirtyInfoTxt.SetAccent(ConditionColor(stored.durability));
  ShowCondition(durabilitySlider, stored.durability);
}

}  // namespace player
