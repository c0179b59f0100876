/*
 * Runs the taskbar's clock, start menu, shutdown button and volume slider. The start button
 * toggles the menu, and a press elsewhere on the screen closes it. Shutting down goes through
 * MonitorCanvasObj, while the volume goes straight to the mixer group.
 */
#include "computer/desktop/down_bar.h"

#include "computer/desktop/monitor_canvas_obj.h"
#include "engine/audio/audio.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/surface.h"
#include "foundation/day/time_manager.h"

namespace computer {

using engine::Audio;
using engine::Button;

DownBar::DownBar(engine::Object& object) : Component(object), clockTxt(Find<engine::Text>("clockTxt")) {
  startButton.Require<Button>().clicked.Listen(*this, &DownBar::OpenDownPanel);
  Find<Button>("ShutdownCase").clicked.Listen([] { MonitorCanvasObj::Instance->CaseStop(false); });
}

void DownBar::OnCreate() {
  MonitorCanvasObj::Instance->monitorCanvas.pressed.Listen(*this, &DownBar::CloseUnlessTouched);
}

void DownBar::Update(float) { clockTxt.SetText(foundation::TimeManager::Instance->timeStr); }

void DownBar::CloseUnlessTouched(const engine::Element& touched) {
  // The start button is left out because its own click toggles the menu: closing it on the press
  // would make that click open it again.
  if (!touched.object.IsWithin(downPanel) && !touched.object.IsWithin(startButton))
    downPanel.SetActive(false);
}

ComputerSound::ComputerSound(engine::Object& object)
    : Component(object), speaker(Find<engine::Icon>("speaker")) {
  auto& slider = Find<engine::Slider>("SetSound");
  quietest = slider.Min();
  slider.changed.Listen(*this, &ComputerSound::SetSound);
  // Applies the slider's initial value, so that mixer and icon agree before it is first moved.
  // `quietest` must be set by then.
  SetSound(slider.Value());
}

void ComputerSound::SetSound(float soundLevel) {
  // The slider's lowest position means silence, not merely its lowest level: on a range from -40
  // to 0, -40 mutes and -39 is passed on as it is.
  const bool isMuted = soundLevel <= quietest;
  Audio::Instance->SetVolume(computerMixer, isMuted ? Audio::kSilentDecibels : soundLevel);
  speaker.SetIcon(isMuted ? "volume-off" : "volume-high");
}

}  // namespace computer
