#pragma once

#include "engine/ui/text.h"

namespace foundation {

/// Tells the player, in any scene, when the saved game is in trouble. Play goes on beneath it.
class StoreNotice : public engine::Component {
 public:
  explicit StoreNotice(engine::Object& object);

 private:
  void Update(float dt) override;

  engine::Object& notice = Find("notice");
  engine::Text& noticeTxt = Find<engine::Text>("noticeTxt");
};

}  // namespace foundation
