#pragma once

#include <string_view>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace foundation {

class SpeechBubble;

/// The player character's voice: the thought bubble, and the line that names the most urgent need.
class CharacterInfo : public engine::Component, public engine::Shared<CharacterInfo> {
 public:
  explicit CharacterInfo(engine::Object& object);

  /// Replaces the thought that shows.
  void Generate(std::string_view txt);

 private:
  void Update(float dt) override;
  void Remark();
  void ShowStatus();

  SpeechBubble& bubble;
  engine::Text& characterInfoTxt;
  engine::Object& statusObj;
  engine::Text& statusTxt;
  float counter = 0;  // seconds since the last chance of a remark
};

inline void Think(std::string_view text) { CharacterInfo::Instance->Generate(text); }

}  // namespace foundation
