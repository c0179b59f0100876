#pragma once

#include "engine/scene/object.h"

#include "engine/ui/text.h"

namespace engine {
class Button;
}  // namespace engine

namespace computer {

/// A needle and two figures, measured around the current speeds.
class SpeedTestPage : public engine::Component {
 public:
  static constexpr float kRest = 278;

  explicit SpeedTestPage(engine::Object& object);

  void StartTest();
  void DownloadTest();
  void UploadTest();

  /// Where the needle heads for at that speed: 278 at rest, down to 0 at 100 Mbps and more.
  static float NeedleTarget(float speed);
  float NeedleAngle() const { return angle; }

 private:
  void OnShow() override;
  void Update(float dt) override;
  engine::Routine Test();
  void TurnNeedle(float target, float dt);
  void SetNeedle(float degrees);

  engine::Text& downloadCountTxt = Find<engine::Text>("downloadCountTxt");
  engine::Text& uploadCountTxt = Find<engine::Text>("uploadCountTxt");
  engine::Button& startTestBtn;
  engine::Object& arrow = Find("arrow");

  bool startDownloadTest = false;
  bool startUploadTest = false;
  bool waitingTime = false;
  bool downloadTest = false;
  bool uploadTest = false;
  float startDownloadTestCount = 0;
  float startUploadTestCount = 0;
  float _randValue = kRest;
  float angle = kRest;
};

}  // namespace computer
