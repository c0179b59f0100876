/*
 * Runs the stream's clock while Ops is live and tells StreamManager of every ten minutes passed.
 * The flag stream10Minute lets each window trigger once: Update clears it and the delayed trigger
 * sets it again.
 */
#include "streaming/stats/stream_stats.h"

#include "computer/desktop/computer_click.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/studio/ops.h"

namespace streaming {
namespace {

constexpr engine::Key<std::string> kNickname{"blendernickname"};
constexpr float kMinutesAnHour = 60;

/// Each ten stream minutes opens a window of one minute, and the hour's end one past it.
bool InTenMinuteWindow(float minute) {
  for (float mark = 10; mark <= 60; mark += 10) {
    if (minute >= mark && minute <= mark + 1) return true;
  }
  return false;
}

}  // namespace

StreamStats::StreamStats(engine::Object& object, const engine::DataNode& tuning)
    : Component(object), speed(tuning.Get<float>("stream-speed")) {
  openStreamStatsPanelBtn.Require<engine::Button>().clicked.Listen(*this, &StreamStats::OpenStreamStats);
  Find<engine::Button>("CloseStreamStats").clicked.Listen(*this, &StreamStats::CloseStreamStats);
}

void StreamStats::ResetStats() {
  streamMinute = 0;
  streamHour = 0;
  if (statsBody.IsActive()) openStreamStatsPanelBtn.SetActive(false);
}

void StreamStats::OpenStreamStats() {
  statsBody.SetActive(true);
  openStreamStatsPanelBtn.SetActive(false);
}

void StreamStats::CloseStreamStats() {
  statsBody.SetActive(false);
  openStreamStatsPanelBtn.SetActive(true);
}

void StreamStats::Update(float dt) {
  if (!Ops::Instance->streamisStart) {
    // Off air the trigger is made ready for the next stream.
    stream10Minute = true;
    return;
  }
  nicknameTxt.SetText(kNickname.Get());
  if (streamMinute < kMinutesAnHour) {
    // At a speed of 0.02, half a second adds one minute. The minute may pass 60 for a frame; the
    // next frame sets it to 0 and counts the hour, without carrying the excess.
    streamMinute += dt * speed * 100;
  } else {
    streamMinute = 0;
    streamHour += 1;
  }
  // Ops::StopStream stores this text with the saved video.
  streamTimeTxt.SetText(engine::Plain(streamHour) + "+" + engine::Fixed(streamMinute, 0));
  if (stream10Minute && InTenMinuteWindow(streamMinute)) {
    // The two seconds must outlast the window, or it would trigger again. At a speed of 0.01 the
    // clock moves two minutes meanwhile, past the window of one.
    CallAfter(2, &StreamStats::Stream10MinuteTrigger);
    stream10Minute = false;
  }
}

void StreamStats::Stream10MinuteTrigger() {
  stream10Minute = true;
  StreamManager::Instance->Stream10Minute();
}

}  // namespace streaming
