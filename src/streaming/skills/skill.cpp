/*
 * Builds one node of the skill tree from its data and draws its state. Whether it is learned or
 * locked is asked of the store on each call, never kept here, so a purchase shows at the next
 * Show.
 */
#include "streaming/skills/skill.h"

#include "engine/text/translation.h"
#include "engine/ui/image.h"
#include "foundation/skills.h"

namespace streaming {

using engine::Tr;

Skill::Skill(engine::Object& object, const engine::DataNode& node, const Skill* required)
    : Component(object),
      skillTag{node.Text("tag")},
      skillName(Tr(node.Text("title"))),
      skillInfo(Tr(node.Text("description"))),
      skillIcon(node.Text("emoji")),
      skillMoney(node.Get<int>("money")),
      skillStreamerPoint(node.Get<int>("points")),
      required(required) {
  Find<engine::Image>("skillIcon").SetEmoji(skillIcon);
  // The first skill of a branch has no required skill, so no link is drawn for it.
  Find("link").SetActive(required);
}

bool Skill::IsLearned() const { return foundation::HasLearned({skillTag.name}); }

// Takes no payment and redraws nothing; SkillTree::LearnSkill charges before it and redraws after
// it.
void Skill::BuyedSkill() { skillTag.Set(50); }

void Skill::Show(bool isSelected) {
  Find("skillImage").SetActive(IsLearned());
  Find("lockedObj").SetActive(IsLocked());
  Find("selectedInfo").SetActive(isSelected);
  Find<engine::Element>("link").SetOpacity(IsLocked() ? 0.25f : 1);
}

}  // namespace streaming
