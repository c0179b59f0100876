#pragma once

#include <array>
#include <string>

#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace player {
class Parts;
}

namespace computer {
class PanelStats;
}

namespace streaming {

enum class Category { justChatting, gaming, asmr, creative };

/// The studio, where a stream is set up and goes live. It alone starts and ends a stream. What it does each
/// frame (the bitrate's cap, the drops, the player's tiring, the experience) waits while its window is
/// closed.
class Ops : public engine::Component, public engine::Shared<Ops> {
 public:
  Ops(engine::Object& object, const engine::DataNode& tuning);

  void ApproveButton();
  void StreamTitle();
  void SaveStreamBlockedButton();
  void StartStream();
  /// Also when the computer goes off, and at the end of a night with the stream still live.
  void StopStream();
  void SetEnergySkill() { energySkill = true; }
  void SetTolerantSkill() { tolerantSkill = true; }

  Category StreamCategory() const;
  /// The webcam's small picture, which floats over the desktop, and its picture over the whole screen, which
  /// the preview's button opens.
  void SetWebcamPictures(engine::Object& small, engine::Object& fullscreen);
  void SetFullscreenCamera();
  void SetNormalCamera();

  /// The ASMR board, which an ASMR stream opens.
  computer::PanelStats* asmrPanelStats = nullptr;

  /// The one flag that says that the player is live.
  bool streamisStart = false;
  /// The quality rank of the settings, from 2 to 12.
  int streamValue = 0;
  int recommendedBitrate = 0;
  /// The live bitrate less the recommended one; below 0 frames drop.
  float diff = 0;

 private:
  /// The ASMR board is open exactly while an ASMR stream is live, half a second after a change.
  void AsmrOrCreativeSelected();
  void checkAsmrOrCreativeSelected();
  void Update(float dt) override;
  void OnHide() override;

  void SetRecomendedBitrate();
  void ShowWebcam();
  void ReleaseWebcam();
  void HideWebcamPictures();
  void ShowLive(bool live);
  /// Holds the bitrate to what the line can upload, and weighs it against the recommended one.
  void ReadBitrate();
  void LiveUpdate(float dt);
  engine::Routine ReadDroppedFrames();

  engine::Field& inputField = Find<engine::Field>("inputField");
  engine::Button& approveBtn = Find<engine::Button>("approveBtn");
  engine::Dropdown& streamQuality = Find<engine::Dropdown>("streamQuality");
  engine::Dropdown& streamFps = Find<engine::Dropdown>("streamFps");
  engine::Dropdown& startCategory = Find<engine::Dropdown>("startCategory");
  engine::Field& bitrateInputField = Find<engine::Field>("bitrateInputField");
  engine::Text& recommendedBitrateTxt = Find<engine::Text>("recommendedBitrateTxt");
  engine::Toggle& webCamToggle = Find<engine::Toggle>("webCamToggle");
  engine::Toggle& saveVideoToggle = Find<engine::Toggle>("saveVideoToggle");
  engine::Element& dropImage = Find<engine::Element>("dropImage");
  engine::Text& droppedFrames = Find<engine::Text>("droppedFrames");
  engine::Field& streamNameInput = Find<engine::Field>("streamNameInput");
  engine::Text& streamNameTxt = Find<engine::Text>("streamNameTxt");
  engine::Text& previewCategoryTxt = Find<engine::Text>("previewCategoryTxt");
  /// What shows only on air, and what only off it.
  std::array<engine::Object*, 4> onAirMarks{&Find("saveStreamBlocked"), &Find("liveObj"),
                                            &Find("stopStreamButton"), &Find("onAirImage")};
  std::array<engine::Object*, 2> offAirMarks{&Find("streamClosedBlackImage"), &Find("startStreamButton")};

  const float energyMinusCounter;  // energy a second of live stream, at ease
  bool energySkill;
  bool tolerantSkill;
  bool frames = false;  // a dropped-frames reading is pending
  engine::Pending routine;
  /// The desk's webcam, whose camera draws into the preview.
  engine::Ref<player::Parts> myWebCamera;
  engine::Picture webCamRenderTexture;
  engine::LastValue<int> shownPoints;
  engine::Ref<engine::Object> webcamPicture;
  engine::Ref<engine::Object> fullscreenCameraObj;
};

}  // namespace streaming
