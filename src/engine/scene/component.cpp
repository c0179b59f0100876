/*
 * Works out when a component is shown, and enlists it with the `Stage` when it appears, wakes or
 * animates again. RefreshShown compares the wanted state with the last one, so OnShow and OnHide
 * come only on a change, and not before CreateIfActive has succeeded.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/scene/stage.h"

namespace engine {

void Component::SetEnabled(bool value) {
  enabled = value;
  RefreshShown();
}

Pending Component::StartRoutine(Routine routine) {
  return Scheduler::Instance->StartRoutine(*this, std::move(routine));
}

Pending Component::CallAfter(float seconds, Call call) {
  return Scheduler::Instance->CallAfter(*this, seconds, std::move(call));
}

Component::~Component() {
  if (listed.any()) Stage::Instance->Unlist(*this);
}

void Component::SetAnimating(bool value) {
  if (value && unused[animationStep] && shown) {
    order = 0;
    Stage::Instance->Enlist(*this);
  }
  unused[animationStep] = !value;
}

void Component::Wake() {
  if (std::exchange(resting, false) && shown) Stage::Instance->Enlist(*this);
}

void Component::CreateIfActive() {
  if (created || !object.IsActiveInTree()) return;
  // Set before OnCreate, so that activity changed from inside it cannot create the component
  // twice.
  created = true;
  OnCreate();
}

void Component::HearMovesUntilPlaceIsRead() {
  if (std::exchange(hearsEveryMove, false) && shown) object.CountEveryMoveHearers(-1);
}

// One that hears nothing of moves may as well wait for a read that never comes.
void Component::OnMoved() { HearMovesUntilPlaceIsRead(); }

void Component::RefreshShown() {
  const bool shouldShow = created && enabled && object.IsActiveInTree();
  if (shown == shouldShow) return;
  // Stored before the hooks run, so a nested call from OnShow or OnHide compares with the new
  // state.
  shown = shouldShow;
  // The object's count covers shown hearers only.
  if (hearsEveryMove) object.CountEveryMoveHearers(shown ? 1 : -1);
  if (!shown) return OnHide();
  resting = false;
  order = 0;
  Stage::Instance->Enlist(*this);
  OnShow();
}

}  // namespace engine
