#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/core/string_map.h"
#include "engine/scene/object.h"

namespace streaming {

/// Writes the simulated viewers' lines while live: a tick now and then, and a burst of lines after each.
class CommentManager : public engine::Component, public engine::Shared<CommentManager> {
 public:
  /// `lines` holds a list for every kind of message.
  CommentManager(engine::Object& object, const engine::DataNode& lines);

  /// A line of that kind, in the player's language.
  std::string_view RandomLine(std::string_view kind) const;

  std::string winningCommentType;
  int messageCombo = 0;
  float nextMessageWaitedTime = 10;
  float waitedTime = 5;

 private:
  void Update(float dt) override;
  void SpawnChatMessage();
  engine::Routine CommentLoop();
  void Post(std::string_view kind);

  engine::StringMap<std::vector<std::string>> lists;
  std::string lastLine;  // as it was shown
  engine::Pending commentLoopRoutine;
};

}  // namespace streaming
