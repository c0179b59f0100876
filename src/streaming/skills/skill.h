#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"

namespace streaming {

/// One node of the skill tree.
class Skill : public engine::Component {
 public:
  /// `required` is the skill before it in its branch, if there is one.
  Skill(engine::Object& object, const engine::DataNode& node, const Skill* required);

  bool IsLearned() const;
  bool IsLocked() const { return required && !required->IsLearned() && !IsLearned(); }
  void BuyedSkill();
  /// Shows it as learned, open or locked, and with or without the frame of the chosen one.
  void Show(bool isSelected);

  const engine::Key<int, std::string> skillTag;
  const std::string skillName;
  const std::string skillInfo;
  const std::string skillIcon;
  const int skillMoney;
  const int skillStreamerPoint;
  const Skill* const required;
};

}  // namespace streaming
