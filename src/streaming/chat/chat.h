#pragma once

#include <string>

#include "engine/scene/object.h"

namespace streaming {

class ChatManager;

/// One line of the chat. A viewer's line is deleted by a tap, or by F while the pointer rests on it.
class Chat : public engine::Component {
 public:
  Chat(engine::Object& object, std::string nickname, std::string content, bool isToxic);

  void SetMessage();
  /// By the player: a toxic line takes 4 off the toxicity.
  void Delete();
  /// A hired moderator deletes it a few seconds from now, unless the player was quicker.
  void BanFromModerator();

  const std::string nickname;
  const std::string content;
  /// It can no longer be deleted.
  bool ban = false;
  bool isSub = false;
  /// It still counts toward the toxicity.
  bool isToxic;

 private:
  void Update(float dt) override;
  void ShowDeleted();

  bool hovered = false;
};

}  // namespace streaming
