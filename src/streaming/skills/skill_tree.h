#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace streaming {

class Skill;

/// The page on which streamer points and card money buy skills, and the experience that earns those points.
class SkillTree : public engine::Component, public engine::Shared<SkillTree> {
 public:
  SkillTree(engine::Object& object, const engine::DataNode& skills);

  /// Adds the experience of that long a stream. Each full hundred is a streamer point.
  void EarnExperience(float liveSeconds);
  void Save() const;

  engine::Object& skillPanelObj = Find("skillPanelObj");
  /// For the effects that are not read from the store each time.
  engine::Event<> skillLearned;

 private:
  void Update(float dt) override;

  void AddBranch(const engine::DataNode& branch);
  void OpenSkillInfoPanel(Skill* skill);
  void LearnSkill();

  std::vector<Skill*> allSkils;
  Skill* currentSkill = nullptr;
  const float expearnedValue;  // a second
  float skillValue;            // from 0 to 100
  engine::LastValue<float> shownMoney;
  engine::LastValue<int> shownPoints;
  engine::LastValue<float> shownExperience;
};

}  // namespace streaming
