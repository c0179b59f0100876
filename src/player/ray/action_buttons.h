#pragma once

#include "engine/scene/object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace player {

class PlayerRay;

/// The buttons under the right thumb. Each shows only while it can act, so they are the hints too.
class ActionButtons : public engine::Component {
 public:
  ActionButtons(engine::Object& object, const PlayerRay& ray);

 private:
  void LateUpdate(float dt) override;
  void ShowPromptButtons();
  void ShowLock();

  const PlayerRay& ray;
  engine::Object& buttons = Find("buttons");
  engine::Object& eInfo = Find("eInfo");
  engine::Object& fInfo = Find("fInfo");
  engine::Object& cInfo = Find("cInfo");
  engine::Object& lockedUI = Find("lockedUI");
  engine::Object& unlockedUI = Find("unlockedUI");
  engine::Object& handItemInfo = Find("handItemInfo");
  engine::Object& buildHandInfo = Find("buildHandInfo");
  engine::Text& useHandInfo;
  engine::Button& placeButton;
};

}  // namespace player
