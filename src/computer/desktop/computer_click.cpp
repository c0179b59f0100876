/*
 * Plays the click sound at most once in a frame, by checking the frame number against the
 * `clickFrame` that MonitorCanvasObj holds.
 */
#include "computer/desktop/computer_click.h"

#include "computer/desktop/monitor_canvas_obj.h"
#include "engine/scene/time.h"
#include "foundation/audio/audio_manager.h"

namespace computer {

void ComputerClickSfx() {
  if (!MonitorCanvasObj::Instance->clickFrame.Changes(engine::Time::Instance->Frame())) return;
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::computerClick, 1);
}

}  // namespace computer
