/*
 * Drives three prompt lines through their animators, whose bool "on" is the only record of which
 * ones show.
 */
#include "foundation/hud/tip_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace foundation {

TipManager::Line::Line(engine::Object& line)
    : tipAnim(line.Require<engine::Animator>()), destTxt(line.Find<engine::Text>("destTxt")) {}

// Built in the order of `Prompt`, because `LineOf` uses the enum value as an index: `Prompt::F` is
// 1 and must find "tipF".
TipManager::TipManager(engine::Object& object)
    : Component(object), lines{Line(Find("tipE")), Line(Find("tipF")), Line(Find("tipC"))} {}

void TipManager::ShowTip(Prompt prompt, std::string_view desc) {
  LineOf(prompt).tipAnim.SetBool("on", true);
  LineOf(prompt).destTxt.SetText(desc);
}

void TipManager::CloseShowTip(Prompt prompt) { LineOf(prompt).tipAnim.SetBool("on", false); }

void TipManager::CloseTip() {
  for (const Line& line : lines) line.tipAnim.SetBool("on", false);
}

bool TipManager::IsShowing(Prompt prompt) const { return LineOf(prompt).tipAnim.GetBool("on"); }

}  // namespace foundation
