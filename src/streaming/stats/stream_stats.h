#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace streaming {

/// The stream's clock, on the panel of its figures, and the audience's change every ten stream minutes.
class StreamStats : public engine::Component, public engine::Shared<StreamStats> {
 public:
  StreamStats(engine::Object& object, const engine::DataNode& tuning);

  void ResetStats();
  void OpenStreamStats();
  void CloseStreamStats();

  /// Whole hours of the stream so far.
  float streamHour = 0;
  float streamMinute = 0;
  engine::Text& streamTimeTxt = Find<engine::Text>("streamTimeTxt");

 private:
  void Update(float dt) override;
  void Stream10MinuteTrigger();

  engine::Object& statsBody = Find("statsBody");
  engine::Object& openStreamStatsPanelBtn = Find("openStreamStatsPanelBtn");
  engine::Text& nicknameTxt = Find<engine::Text>("nicknameTxt");
  const float speed;  // a hundred stream minutes a second for each whole one
  bool stream10Minute = true;
};

}  // namespace streaming
