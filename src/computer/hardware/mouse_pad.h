#pragma once

#include <vector>

#include "player/desk/table.h"

namespace computer {

/// Tells the desk under it of what lies on it.
class MousePad : public engine::Component, public engine::ContactListener {
 public:
  using Component::Component;

 private:
  void OnContactBegin(engine::Object& other) override;
  void OnContactEnd(engine::Object& other) override;

  engine::Ref<player::Table> _myTable;
  /// After a load it may feel these before it feels the desk.
  std::vector<engine::Ref<engine::Object>> touching;
};

}  // namespace computer
