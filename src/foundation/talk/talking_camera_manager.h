#pragma once

#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"

namespace foundation {

/// The camera of a conversation, which glides from the player's eyes to face the speaker. Its object is
/// hidden the rest of the time.
class TalkingCameraManager : public engine::Component, public engine::Shared<TalkingCameraManager> {
 public:
  TalkingCameraManager(engine::Object& object, const engine::DataNode& tuning);

  /// Freezes the player until it is closed.
  void TalkingCameraSetAndOpen(const engine::Object& talkingCamPos);
  void TalkingCameraClose();

 private:
  void Update(float dt) override;

  float speed;      // metres a second
  float lookSpeed;  // degrees a second
  engine::Pose goCameraPosition;
};

}  // namespace foundation
