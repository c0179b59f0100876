#pragma once

#include "engine/scene/object.h"
#include "player/items/item_behaviour.h"

namespace player {
class Table;
}

namespace computer {

/// A monitor. The one that was put on a desk last shows the computers' shared screen.
class Monitor : public engine::Component, public player::ItemBehaviour {
 public:
  using Component::Component;

  void SetupNewTable(player::Table& table);
  void CloseSetup();

  /// In metres.
  float GlassWidth() const { return monitorCanvasPos.LocalScale().x; }

  /// The middle of its glass, facing the reader and scaled to its width.
  const engine::Object& monitorCanvasPos = Find("monitorCanvasPos");
  /// Set while it is that desk's screen.
  engine::Ref<player::Table> _table;

 private:
  void OnMoved() override;
  void OnHeld() override { CloseSetup(); }
  void OnStowed() override { CloseSetup(); }

  bool CarriesScreen() const;
};

}  // namespace computer
