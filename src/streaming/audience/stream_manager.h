#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class Progress;
class Text;
}  // namespace engine

namespace streaming {

/// The audience of a live stream: the viewers who come and go, the followers and subscribers that it wins,
/// and those that a day without a stream loses.
class StreamManager : public engine::Component, public engine::Shared<StreamManager> {
 public:
  /// `panel` is the stream's statistics, shown while live.
  StreamManager(engine::Object& object, engine::Object& panel);

  void StreamFirstStart();
  void SendAverageViewer();
  /// Every ten stream minutes.
  void Stream10Minute();
  /// At night.
  void CheckSleep();
  void BosstFollower(int value);
  void SaveToxicCount() const;
  void LoadToxicCount();

  int liveViewerCount = 0;
  int targetFollowers = 0;
  int viewerLimit = 0;
  float toxicCount = 0;
  /// A stream reached its first hour since the last night.
  bool startStreamtoday = false;
  /// Shown while live, beside the statistics.
  engine::Ref<engine::Object> chatPanel;

 private:
  void Start() override;
  void Update(float dt) override;
  void SetSubTarget();
  void CheckDonateSubFollower();
  engine::Routine DonateRoutine(float amount, int length);
  engine::Routine SubRoutine(int length);
  engine::Routine ArrivalsRoutine(bool isSub, float amount, int length);
  void Arrive(bool isSub, float amount) const;
  engine::Routine StreamStartingRoutine();

  engine::Object& streamStatsPanel;
  engine::Text& liveViewerTxt;
  engine::Text& totalfollowers;
  engine::Text& subCountTxt;
  engine::Progress& toxicSlider;
  engine::Text& toxicCountTxt;

  float _donateValue = 0;  // the base of this tick's donations
  float subTimer = 0;
  float subTarget = 0;
  bool checkSub = false;
  engine::Pending ramp;
};

}  // namespace streaming
