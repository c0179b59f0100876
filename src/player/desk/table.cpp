/*
 * Keeps track of which equipment stands at the desk, one part for each group in the list of
 * places. Contacts, the trigger beside the desk and the pad each pass on the sense that noticed a
 * part, and `PlaceFor` drops senses that do not count for its group. `Arrive` fills a place and
 * `Vacate` empties it, with `equipmentArrived` and `equipmentLeft` as the announcements.
 */
#include "player/desk/table.h"

#include <algorithm>

namespace player {

using engine::Object;

// `holder` names the member of `Table` that a group fills, and a `Sense` picks one of the flags,
// so one lookup serves them all.
struct Table::Place {
  std::string_view group;
  engine::Ref<Parts> Table::*holder;
  bool byContact;
  bool byTrigger;
  bool byPad = false;
};

/// Notices what stands beside the desk.
class Table::TableTriggerController : public engine::Component, public engine::ContactListener {
 public:
  TableTriggerController(Object& object, Table& table) : Component(object), table(table) {}

 private:
  void OnTriggerEnter(Object& other) override { table.Arrive(other, &Place::byTrigger); }
  void OnTriggerExit(Object& other) override { table.Leave(other, &Place::byTrigger); }

  Table& table;
};

Table::Table(Object& object) : Component(object) { Find("deskTrigger").Add<TableTriggerController>(*this); }

void Table::OnContactBegin(Object& other) {
  if (_table.builded) Arrive(other, &Place::byContact);
}

void Table::OnContactEnd(Object& other) { Leave(other, &Place::byContact); }

void Table::ArriveOnPad(Object& other) { Arrive(other, &Place::byPad); }
// Goes to `Vacate` directly, so the place empties without `equipmentLeft` being raised.
void Table::LeavePad(Object& other) { Vacate(other.Get<Parts>(), &Place::byPad); }

const Table::Place* Table::PlaceFor(const Parts* part, Sense sense) {
  static constexpr Place kPlaces[] = {
      {"case", &Table::_case, true, true},
      {"screen", &Table::_screen, true, false},
      {"keyboard", &Table::_keyboard, true, false, true},
      {"mouse", &Table::_mouse, true, false, true},
      {"chair", &Table::_chair, false, true},
      {"microphone", &Table::_microphone, true, true, true},
      {"joystick", &Table::_joystick, true, false, true},
      {"console", &Table::_console, true, true},
      {"ups", &Table::_ups, true, true},
      {"webcam", &Table::_webcam, true, true},
      {"headset", &Table::_headset, true, false},
      {"vr", &Table::_vrHeadset, true, false},
  };
  if (!part) return nullptr;
  const Place* place = std::ranges::find(kPlaces, part->item.itemGroup, &Place::group);
  // A keyboard noticed by the trigger finds its row, but `byTrigger` is false there, so the result
  // is null.
  return place != std::end(kPlaces) && place->*sense ? place : nullptr;
}

void Table::Arrive(Object& other, Sense sense) {
  Parts* part = other.Get<Parts>();
  const Place* place = PlaceFor(part, sense);
  // A taken place keeps its first part. This also keeps a case that is both touched and in the
  // trigger from being announced twice.
  if (!place || !part->builded || this->*place->holder) return;
  this->*place->holder = part;
  equipmentArrived.Raise(*part);
}

void Table::Leave(Object& other, Sense sense) {
  Parts* part = other.Get<Parts>();
  if (Vacate(part, sense)) equipmentLeft.Raise(*part);
}

bool Table::Vacate(const Parts* part, Sense sense) {
  const Place* place = PlaceFor(part, sense);
  // Only the part that holds the place may empty it; a second one of the same group moving off
  // changes nothing.
  if (!place || this->*place->holder != part) return false;
  this->*place->holder = nullptr;
  return true;
}

}  // namespace player
