#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "player/items/parts.h"

namespace player {

/// A desk, which knows the equipment that is placed on it or beside it. Nothing of that is saved: after a
/// load the contacts tell it again. The first of each kind to arrive keeps its place.
class Table : public engine::Component, public engine::ContactListener {
 public:
  /// The desk's model has a trigger named "deskTrigger", which reaches the chair.
  explicit Table(engine::Object& object);

  /// A mouse pad tells of what lies on it. Lifting something off the pad only empties its place.
  void ArriveOnPad(engine::Object& other);
  void LeavePad(engine::Object& other);

  engine::Ref<Parts> _case, _screen, _keyboard, _mouse, _chair;
  engine::Ref<Parts> _microphone, _joystick, _console, _ups, _webcam, _headset, _vrHeadset;

  /// Raised once the place has been filled, and once it has been emptied.
  engine::Event<Parts&> equipmentArrived;
  engine::Event<Parts&> equipmentLeft;

 private:
  class TableTriggerController;
  struct Place;
  /// Whether a kind of equipment is noticed in this way.
  using Sense = bool Place::*;

  void OnContactBegin(engine::Object& other) override;
  void OnContactEnd(engine::Object& other) override;

  static const Place* PlaceFor(const Parts* part, Sense sense);
  void Arrive(engine::Object& other, Sense sense);
  void Leave(engine::Object& other, Sense sense);
  /// Tells whether it had a place.
  bool Vacate(const Parts* part, Sense sense);

  Parts& _table = object.Require<Parts>();
};

}  // namespace player
