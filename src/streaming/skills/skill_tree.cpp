/*
 * Lays out the skill tree from data, sells skills and turns time on air into streamer points. A
 * click on a node makes it the current skill, which LearnSkill then buys and redraws through
 * OpenSkillInfoPanel. Experience grows in memory through EarnExperience and reaches the store only
 * in Save, while points and money are read from and written to the store directly.
 */
#include "streaming/skills/skill_tree.h"

#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/row_template.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/counters.h"
#include "foundation/hud/streamer_badge.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "streaming/skills/skill.h"

namespace streaming {
namespace {

using engine::Button;
using engine::DataNode;
using engine::Fixed;
using engine::RowTemplate;
using engine::Text;
using engine::Tr;
using foundation::kCardMoney;
using foundation::kStreamerPoint;
using foundation::Warn;

constexpr engine::Key<float> kStreamExperience{"streamexpp"};
constexpr float kFullExperience = 100;

}  // namespace

SkillTree::SkillTree(engine::Object& object, const DataNode& skills)
    : Component(object),
      expearnedValue(skills.Get<float>("experience")),
      skillValue(kStreamExperience.Get()) {
  for (const DataNode& branch : skills.children) AddBranch(branch);
  // Must follow the reading of the experience and the branches, since whatever is still unread by
  // now is rejected.
  skills.RejectUnread();
  Find<Button>("learnSkillButton").clicked.Listen(*this, &SkillTree::LearnSkill);
  Find<Button>("CloseSkillInfoPanel").clicked.Listen([this] { OpenSkillInfoPanel(nullptr); });
  // With no skill, this closes the info panel and also gives each node its first drawing.
  OpenSkillInfoPanel(nullptr);
}

void SkillTree::AddBranch(const DataNode& branch) {
  branch.ExpectKind("branch");
  engine::Object& card = Find<RowTemplate>("branch").Add();
  card.Require<engine::Element>().SetAccent(branch.Get<engine::Color>("color"));
  card.Find<Text>("branchTxt").SetTranslated(branch.Text("title"));
  // Starts afresh for each branch, so its first skill requires nothing and each later one requires
  // the skill just before it.
  const Skill* previous = nullptr;
  for (const DataNode& node : branch.children) {
    node.ExpectKind("skill");
    Skill& skill = card.Find<RowTemplate>("skill").Add<Skill>(node, previous);
    Button& button = *skill.object.GetBelow<Button>();
    button.object.name = skill.skillTag.name;
    button.clicked.Listen([this, &skill] { OpenSkillInfoPanel(&skill); });
    previous = allSkils.emplace_back(&skill);
  }
}

void SkillTree::Update(float) {
  // Nothing is compared while the panel is hidden, so changes made meanwhile are caught on the
  // first frame it is active again.
  if (!skillPanelObj.IsActive()) return;
  if (shownMoney.Changes(kCardMoney.Get()))
    Find<Text>("moneyTxt").SetText(foundation::Dollars(kCardMoney.Get(), 1));
  if (shownPoints.Changes(kStreamerPoint.Get()))
    Find<Text>("streamerPointTxt").SetText(std::to_string(kStreamerPoint.Get()));
  if (shownExperience.Changes(skillValue)) {
    Find<engine::Progress>("streamExperienceSlider").SetValue(skillValue);
    Find<Text>("sliderPercentValue").SetText("%" + Fixed(skillValue, 1));
  }
}

// Also serves as the redraw after a purchase: it goes through all nodes because learning one can
// unlock the next. Null means that no skill is chosen.
void SkillTree::OpenSkillInfoPanel(Skill* skill) {
  currentSkill = skill;
  for (Skill* node : allSkils) node->Show(node == skill);
  Find("skillInfoPanel").SetActive(skill);
  Find("noSkillPanel").SetActive(!skill);
  if (!skill) return;

  Find<engine::Image>("skillIconImg").SetEmoji(skill->skillIcon);
  Find<Text>("skillNameTxt").SetText(skill->skillName);
  Find<Text>("skillInfoTxt").SetText(skill->skillInfo);
  Find<Text>("skillMoneyTxt").SetText("$" + std::to_string(skill->skillMoney));
  Find<Text>("skillstreamerpointTxt").SetText(std::to_string(skill->skillStreamerPoint));
  Find("learnSkillButton").SetActive(!skill->IsLearned() && !skill->IsLocked());
  Find("learnedInfo").SetActive(skill->IsLearned());
  Find("lockedTxt").SetActive(skill->IsLocked());
  if (skill->IsLocked()) Find<Text>("lockedTxt").SetText(Tr("Learn {0} first", skill->required->skillName));
}

// Needs a chosen skill. The lock is not tested here; OpenSkillInfoPanel hides the button for a
// locked skill.
void SkillTree::LearnSkill() {
  if (currentSkill->IsLearned()) return;
  // Points are tested before the payment, so that a player short of points loses no money.
  if (kStreamerPoint.Get() < currentSkill->skillStreamerPoint) return Warn(Tr("You have no required crown!"));
  if (!foundation::TryPay(kCardMoney, static_cast<float>(currentSkill->skillMoney)))
    return Warn(Tr("Insufficient funds"));
  kStreamerPoint.Add(-currentSkill->skillStreamerPoint);
  currentSkill->BuyedSkill();
  // Raised once the skill is in the store, so a listener that reads it there finds it learned.
  skillLearned.Raise();
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::skillopened, 0.5f);
  OpenSkillInfoPanel(currentSkill);
}

void SkillTree::EarnExperience(float liveSeconds) {
  skillValue += liveSeconds * expearnedValue;
  if (skillValue < kFullExperience) return;
  // What goes past a hundred is dropped: 99.8 plus 0.5 gives one point and starts again at 0. One
  // call gives one point at most, however long the time.
  skillValue = 0;
  kStreamerPoint.Add(1);
  foundation::StreamerBadge::Instance->CheckSkillInfo();
}

void SkillTree::Save() const { kStreamExperience.Set(skillValue); }

}  // namespace streaming
