/*
 * Opens the neighbour's one conversation, sending the camera to his talking point while
 * DialogManager offers the first answers.
 */
#include "foundation/talk/mad_tovrin.h"

#include "engine/text/translation.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/talk/dialog_manager.h"
#include "foundation/talk/talking_camera_manager.h"
#include "player/ray/actions.h"

namespace foundation {

using engine::Tr;

void MadTovrin::Talk() {
  auto& dialogLine = object.Require<DialogLine>();
  if (dialogLine.dialogCompleted) return Warn(Tr("There's nothing to talk"), 2.5f);
  TalkingCameraManager::Instance->TalkingCameraSetAndOpen(tovrinTalkingPoint);
  DialogManager::Instance->StartDialog(dialogLine);
  // Set as the talk opens, not as it ends, so any later call gets the warning.
  dialogLine.dialogCompleted = true;
}

void TalkToTovrin(engine::Object& tovrin) {
  if (player::Offer(Prompt::E, Tr("Press to talk to Tovrin"))) tovrin.Require<MadTovrin>().Talk();
}

}  // namespace foundation
