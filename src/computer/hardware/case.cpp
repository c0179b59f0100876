/*
 * Keeps the parts of a computer case in ten fixed places and works out from them whether the
 * computer is complete and how well it rates. One table ties each place to the part type it takes
 * and to its stored keys, and filling, searching and saving all go through it. Disk use is tracked
 * beside the parts, with the room held by running downloads counted apart so that saves leave it
 * out.
 */
#include "computer/hardware/case.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/text/translation.h"
#include "player/items/starting_item.h"

namespace computer {
namespace {

using engine::Key;
using player::Item;

struct PlaceRow {
  std::string_view takes;
  Key<std::string> name;
  Key<float> duration;
};

// Rows must stand in the order of Case::Place, because the same index is used for this table and
// for items.
constexpr PlaceRow kPlaces[Case::kPlaceCount] = {
    {"motherboard", {"mainboardName"}, {"mainboardDuration"}},
    {"cpu", {"cpuName"}, {"cpuDuration"}},
    {"displaycard", {"displaycardName"}, {"displaycard1Duration"}},
    {"displaycard", {"displaycard2Name"}, {"displaycard2Duration"}},
    {"ssd", {"ssd1Name"}, {"ssd1Duration"}},
    {"ssd", {"ssd2Name"}, {"ssd2Duration"}},
    {"ram", {"ram1Name"}, {"ram1Duration"}},
    {"ram", {"ram2Name"}, {"ram2Duration"}},
    {"ram", {"ram3Name"}, {"ram3Duration"}},
    {"ram", {"ram4Name"}, {"ram4Duration"}},
};
constexpr std::string_view kKinds[] = {"motherboard", "cpu", "displaycard", "ssd", "ram"};
constexpr Key<float> kUsedSpace[] = {{"ssd1CurrentCapacity"}, {"ssd2CurrentCapacity"}};

constexpr float kFanRange = 5;

std::vector<player::Container::PlaceKeys> KeysOfPlaces() {
  std::vector<player::Container::PlaceKeys> keys;
  for (const PlaceRow& place : kPlaces) keys.push_back({place.name.Of(""), place.duration.Of("")});
  return keys;
}

}  // namespace

// The fan is prepared but not played, and the light is hidden, so a case begins switched off:
// CaseStart() reads the light.
Case::Case(engine::Object& object)
    : Container(object, KeysOfPlaces()), fan(object.Add<engine::AudioSource>()) {
  fan.sound = engine::Sound("caseFan");
  fan.loop = true;
  fan.range = kFanRange;
  powerLight.SetActive(false);
}

void Case::OnCreate() {
  const auto* starting = object.Get<player::StartingItem>();
  if (!starting) return;
  // Each part goes to the first free place that takes its type, so two ram parts fill ram1 and
  // ram2. A fifth one finds no place and throws.
  for (const Item* part : starting->holds) {
    int place = 0;
    while (place < kPlaceCount && (items[place] || kPlaces[place].takes != part->componentType)) ++place;
    if (place == kPlaceCount) throw engine::DataError(object.Path() + " has no place for " + part->itemName);
    items[place] = {part};
  }
}

const Item* Case::FirstOf(std::string_view componentType) const {
  for (int place = 0; place < kPlaceCount; ++place) {
    if (items[place] && kPlaces[place].takes == componentType) return PartAt(place);
  }
  return nullptr;
}

bool Case::CaseReady() const {
  return std::ranges::all_of(kKinds, [this](std::string_view kind) { return FirstOf(kind) != nullptr; });
}

// Divides by all five kinds even when some are missing: values of 10, 20, 30 and 40 without ram
// give 20. A second card or disk adds nothing.
float Case::CaseValue() const {
  float sum = 0;
  for (const std::string_view kind : kKinds) {
    if (const Item* part = FirstOf(kind)) sum += part->itemValue;
  }
  return sum / std::size(kKinds);
}

void Case::SetCaseStart(bool value) {
  powerLight.SetActive(value);
  value ? fan.Play() : fan.Stop();
}

std::string_view Case::WhyNotStowed(player::Stowing) const {
  return IsEmpty() ? "" : engine::Tr("I can't do this without disassembling computer components.");
}

// With 100 in use, reserving 20 makes it 120 in use and 20 reserved, and a save still writes 100.
// KeepReservedSpace then frees the reservation and writes 120. The disk must be 0 or 1.
void Case::ReserveSpace(int disk, float gb) {
  hddCurrentCapacity[disk] += gb;
  hddReservedCapacity[disk] += gb;
}

void Case::KeepReservedSpace(int disk, float gb) {
  // Stops at 0, so releasing more than was reserved cannot inflate the stored figure.
  hddReservedCapacity[disk] = std::max(0.0f, hddReservedCapacity[disk] - gb);
  if (items[ssd1 + disk])
    kUsedSpace[disk].Of(object.name).Set(hddCurrentCapacity[disk] - hddReservedCapacity[disk]);
}

void Case::SaveCase() const {
  for (int place = 0; place < kPlaceCount; ++place) {
    const player::StoredItem& part = items[place];
    // Empty places are written too, or a part taken out would return on the next load.
    kPlaces[place].name.Of(object.name).Set(part ? part.item->itemName : "");
    kPlaces[place].duration.Of(object.name).Set(part ? part.durability : 0);
  }
  for (const int disk : {0, 1}) {
    if (items[ssd1 + disk])
      kUsedSpace[disk].Of(object.name).Set(hddCurrentCapacity[disk] - hddReservedCapacity[disk]);
  }
}

void Case::LoadCase() {
  // The parts must be loaded first, since the disk figures are read only for places that hold a
  // disk.
  Load(object.name);
  for (const int disk : {0, 1}) {
    if (items[ssd1 + disk]) hddCurrentCapacity[disk] = kUsedSpace[disk].Of(object.name).Get();
  }
}

}  // namespace computer
