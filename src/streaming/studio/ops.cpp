/*
 * Runs the studio window: it checks the stream key, starts and stops the stream, and each frame
 * refreshes the webcam, the marks and the bitrate. StartStream and StopStream set streamisStart,
 * which the rest of the code here and StreamStats follow. While live, LiveUpdate compares the
 * bitrate with the recommended one, drains energy and earns experience. The webcam's camera draws
 * into one texture, which the small and the fullscreen picture share.
 */
#include "streaming/studio/ops.h"

#include "computer/apps/computer_panel.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/computer_click.h"
#include "computer/desktop/panel_stats.h"
#include "computer/desktop/player_character_manager.h"
#include "computer/internet/internet_manager.h"
#include "engine/core/random.h"
#include "engine/data/palette.h"
#include "engine/render/camera.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/counters.h"
#include "foundation/hud/character_info.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/needs/player_stats.h"
#include "foundation/skills.h"
#include "player/desk/table.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/cards/decision_panel.h"
#include "streaming/chat/chat_manager.h"
#include "streaming/skills/skill_tree.h"
#include "streaming/stats/stream_calendar.h"
#include "streaming/stats/stream_stats.h"
#include "streaming/studio/stream_settings.h"
#include "streaming/studio/webcam_header.h"
#include "streaming/videos/zoutube.h"

namespace streaming {
namespace {

using engine::Button;
using engine::Tr;
using engine::TrLater;
using foundation::PlayerStats;
using foundation::Warn;

constexpr foundation::SkillKey kEnergeticStreamerSkill{"energeticstreamerskill"};
constexpr foundation::SkillKey kTolerantStreamerSkill{"tolerantstreamerskill"};
constexpr engine::Key<int> kStreamKey{"streamkey"};
constexpr engine::Key<std::string> kNickname{"blendernickname"};

constexpr int kLowestBitrate = 100;
constexpr float kCategoryWindowsAfter = 0.5f;
// Starting takes 20 and a live stream ends at 4, so a new stream has at least 16 to spend before
// it closes by itself.
constexpr float kLeastEnergyToStart = 20;
constexpr float kExhausted = 4;
constexpr glm::ivec2 kWebcamPicture{384, 216};
/// A webcam is made for the room before it: the town through a window fades into the haze by this many
/// metres away, and nothing farther is drawn.
constexpr float kWebcamReach = 50;
constexpr float kFaceHeight = 1.1f;  // above the floor, for someone seated

// Indexed by the dropdown's value, which StreamCategory casts to Category, so the names must keep
// the order of that enum.
constexpr std::string_view kCategoryNames[] = {TrLater("Just Chatting"), TrLater("Gaming"), TrLater("ASMR"),
                                               TrLater("Creative")};

bool IsEnglish() { return engine::Translations::Instance->Language() == "en"; }

/// The streamer skills count from above 5, a little higher than the others.
bool StreamerSkill(const foundation::SkillKey& skill) { return skill.Get() > 5; }

engine::Color DropColor(Drop drop) {
  // Indexed by the value of Drop, so each value needs its colour here, in the same order.
  constexpr std::string_view kNames[] = {"green", "lemon", "amber", "orange", "red"};
  return engine::PaletteColor(kNames[static_cast<int>(drop)]);
}

player::Table* DeskInUse() { return computer::ComputerPanel::Instance->currentTable.Get(); }

}  // namespace

Ops::Ops(engine::Object& object, const engine::DataNode& tuning)
    : Component(object),
      energyMinusCounter(tuning.Get<float>("energy-drain")),
      energySkill(StreamerSkill(kEnergeticStreamerSkill)),
      tolerantSkill(StreamerSkill(kTolerantStreamerSkill)),
      webCamRenderTexture(std::make_shared<engine::Texture>(kWebcamPicture)) {
  approveBtn.clicked.Listen(*this, &Ops::ApproveButton);
  inputField.submitted.Listen(*this, [this](const std::string&) {
    // Submitting the field skips the button, so it repeats the length that Update demands before
    // it enables approveBtn.
    if (inputField.GetText().size() == 4) ApproveButton();
  });
  Find<Button>("StreamTitle").clicked.Listen(*this, &Ops::StreamTitle);
  Find<Button>("saveStreamBlocked").clicked.Listen(*this, &Ops::SaveStreamBlockedButton);
  Find<Button>("startStreamButton").clicked.Listen(*this, &Ops::StartStream);
  Find<Button>("stopStreamButton").clicked.Listen(*this, &Ops::StopStream);
  startCategory.changed.Listen(*this, [this](int) { AsmrOrCreativeSelected(); });
  droppedFrames.SetTranslated("Stream Closed");
}

Category Ops::StreamCategory() const { return static_cast<Category>(startCategory.Value()); }

// Both pictures are held as references that may turn up empty, so each later use tests them first.
void Ops::SetWebcamPictures(engine::Object& small, engine::Object& fullscreen) {
  webcamPicture = small;
  small.Find<engine::Image>("WebcamImage").SetPicture(webCamRenderTexture);
  small.Find("webcamHeader").Add<WebcamHeader>();
  fullscreenCameraObj = fullscreen;
  fullscreen.Find<engine::Image>("fullscreenWebcamImage").SetPicture(webCamRenderTexture);
  fullscreen.Find<Button>("SetNormalCamera").clicked.Listen(*this, &Ops::SetNormalCamera);
  Find<Button>("SetFullscreenCamera").clicked.Listen(*this, &Ops::SetFullscreenCamera);
}

void Ops::SetFullscreenCamera() {
  engine::Object* picture = fullscreenCameraObj.Get();
  engine::Object* small = webcamPicture.Get();
  // The whole screen opens only from a small picture that is showing, so it cannot appear with the
  // webcam off.
  if (!picture || !small || !small->IsActive()) return;
  picture->SetActive(true);
  picture->MoveToFront();
  small->SetActive(false);
}

void Ops::SetNormalCamera() {
  engine::Object* picture = fullscreenCameraObj.Get();
  if (!picture || !picture->IsActive()) return;
  picture->SetActive(false);
  // The small picture comes back only if the webcam is still on; ShowWebcam decides again on the
  // next frame.
  if (engine::Object* small = webcamPicture.Get()) small->SetActive(webCamToggle.IsOn());
}

void Ops::ApproveButton() {
  const std::optional<int> typed = engine::ParseInt(inputField.GetText());
  // Exists comes first, so that without a stored key no typed number can match.
  if (typed && kStreamKey.Exists() && *typed == kStreamKey.Get()) {
    Find("enterKeyPanel").SetActive(false);
    Find("streamingPanel").SetActive(true);
    Find<engine::Text>("nicknameTxt").SetText(kNickname.Get());
  } else {
    Warn(Tr("Key not found!"));
  }
}

void Ops::StreamTitle() { Warn(Tr("You can change the stream title on the blender website"), 2.5f); }

void Ops::SaveStreamBlockedButton() { Warn(Tr("This setting cannot be changed while stream is on")); }

// All refusals come before the first change, so a refused start leaves the chat, the clock and the
// calendar as they were.
void Ops::StartStream() {
  if (streamisStart) return computer::ComputerClickSfx();
  const std::optional<float> bitrate = engine::ParseFloat(bitrateInputField.GetText());
  if (!bitrate || *bitrate < kLowestBitrate)
    return Warn(Tr("The lowest bitrate you can give is 100"), IsEnglish() ? 1.5f : 2.5f);
  if (PlayerStats::Instance->energy < kLeastEnergyToStart)
    return Warn(Tr("Your energy level must be over 20 to start the stream."), IsEnglish() ? 3 : 2.5f);
  const player::Table* desk = DeskInUse();
  if (!desk || !desk->_microphone) return Warn(Tr("You need a microphone for start stream."), 3);

  // Set before checkAsmrOrCreativeSelected, which opens the ASMR board only for a live stream.
  streamisStart = true;
  frames = false;
  StreamStats::Instance->ResetStats();
  ChatManager::Instance->ClearChat();
  StreamManager::Instance->StreamFirstStart();
  DecisionPanel::Instance->SetStartingStats();
  StreamCalendar::Instance->streamisopenedtoday = true;
  checkAsmrOrCreativeSelected();
  ShowLive(true);
  // The first reading comes at once, the next ones now and then.
  SetRecomendedBitrate();
  // Needs the recommended bitrate set just before, or the first reading would be measured against
  // old settings.
  ReadBitrate();
  droppedFrames.SetText(DroppedFramesReading(diff));
}

// The check reads the state when the delay ends, not when it was asked for, so several quick
// changes all settle on the last category.
void Ops::AsmrOrCreativeSelected() { CallAfter(kCategoryWindowsAfter, &Ops::checkAsmrOrCreativeSelected); }

void Ops::checkAsmrOrCreativeSelected() {
  if (!asmrPanelStats) return;
  if (streamisStart && StreamCategory() == Category::asmr) {
    computer::ComputerCamera::Instance->OpenComputerPanel(*asmrPanelStats);
  } else if (asmrPanelStats->object.IsActive()) {
    asmrPanelStats->ClosePanel();
  }
}

void Ops::StopStream() {
  computer::ComputerClickSfx();
  if (!streamisStart) return;
  streamisStart = false;
  // A reading still waiting would otherwise write over the closed text that ShowLive sets.
  routine.Cancel();
  if (saveVideoToggle.IsOn()) {
    // The clock still holds the finished stream's time here, as it is reset only when the next one
    // starts.
    const StreamStats& stats = *StreamStats::Instance;
    VideoSavedManager::Instance->GenerateVideo(streamNameInput.GetText(), stats.streamTimeTxt.GetText(),
                                               stats.streamHour);
  }
  frames = false;
  ShowLive(false);
  AsmrOrCreativeSelected();
}

// Leaves streamisStart alone, so hiding the window does not end the stream.
void Ops::OnHide() {
  // A reading that was waiting ends with the window; the next frame that is shown starts another.
  frames = false;
  HideWebcamPictures();
  ReleaseWebcam();
}

void Ops::Update(float dt) {
  streamNameTxt.SetText(streamNameInput.GetText());
  // Comes before the recommendation below, because it may switch the webcam toggle off, and the
  // recommendation depends on that toggle.
  ShowWebcam();
  ShowLive(streamisStart);
  if (streamisStart) LiveUpdate(dt);
  approveBtn.SetInteractable(inputField.GetText().size() == 4);
  SetRecomendedBitrate();
  recommendedBitrateTxt.SetText(std::to_string(recommendedBitrate));
  if (shownPoints.Changes(foundation::kStreamerPoint.Get())) {
    Find<engine::Text>("streamInfoTxt").SetText(std::to_string(foundation::kStreamerPoint.Get()));
  }
}

void Ops::ShowLive(bool live) {
  for (engine::Object* mark : onAirMarks) mark->SetActive(live);
  for (engine::Object* mark : offAirMarks) mark->SetActive(!live);
  previewCategoryTxt.SetTranslated(kCategoryNames[startCategory.Value()]);
  // On air, the text and the colour are left to the readings, so that calling this each frame does
  // not wipe them.
  if (!live) {
    droppedFrames.SetTranslated("Stream Closed");
    dropImage.SetFill(engine::PaletteColor("stone"));
  }
}

void Ops::ReadBitrate() {
  // An emptied field, or one without a number, streams nothing.
  float bitrate = engine::ParseFloat(bitrateInputField.GetText()).value_or(0);
  // An upload speed of 4 gives a cap of 4000. A typed 6000 is then replaced in the field as well,
  // and against a recommended 4500 the difference is -500.
  const float cap = computer::InternetManager::Instance->currenUploadSpeed * 1000;
  if (bitrate > cap) {
    bitrate = cap;
    bitrateInputField.SetText(engine::Plain(cap));
  }
  diff = bitrate - static_cast<float>(recommendedBitrate);
  dropImage.SetFill(DropColor(DropFor(diff)));
}

void Ops::LiveUpdate(float dt) {
  ReadBitrate();
  // One reading waits at a time; without this flag each frame would start another.
  if (!frames) {
    frames = true;
    routine = StartRoutine(ReadDroppedFrames());
  }

  PlayerStats& needs = *PlayerStats::Instance;
  const Comfort comfort{needs.heat, needs.hunger, needs.hygiene, needs.toilet};
  // Scaled by frame time, and by a factor from the player's other needs and the two streamer
  // skills.
  needs.energy -= energyMinusCounter * dt * EnergyDrainFactor(comfort, energySkill, tolerantSkill);
  if (needs.energy <= kExhausted) {
    StopStream();
    foundation::Think(Tr("I closed the stream. Because I was so tired"));
    // The stream has just ended, so this frame earns no experience.
    return;
  }

  // EarnExperience returns nothing, so a new point is noticed by comparing the count before and
  // after.
  const int points = foundation::kStreamerPoint.Get();
  SkillTree::Instance->EarnExperience(dt);
  if (foundation::kStreamerPoint.Get() > points) Find("streamInfo").SetActive(true);
}

engine::Routine Ops::ReadDroppedFrames() {
  co_await Seconds(engine::RandomFloat(1, 3));
  // Uses the difference as it stands after the wait of one to three seconds, so changes made
  // meanwhile count.
  droppedFrames.SetText(DroppedFramesReading(diff));
  frames = false;
}

void Ops::SetRecomendedBitrate() {
  const Recommendation recommended =
      RecommendedFor(streamQuality.Value(), streamFps.Value(), webCamToggle.IsOn(), saveVideoToggle.IsOn());
  recommendedBitrate = recommended.bitrate;
  streamValue = recommended.streamValue;
}

// Runs each frame, so a webcam that is added, swapped or removed at the desk is picked up without
// any event.
void Ops::ShowWebcam() {
  if (!webCamToggle.IsOn()) {
    HideWebcamPictures();
    return ReleaseWebcam();
  }
  const player::Table* desk = DeskInUse();
  player::Parts* webcam = desk ? desk->_webcam.Get() : nullptr;
  if (!webcam) {
    // Switching the toggle off also keeps the warning from coming back each frame, as the next one
    // leaves at the first test.
    webCamToggle.SetOn(false);
    HideWebcamPictures();
    Warn(Tr("Camera not found"));
    return ReleaseWebcam();
  }
  engine::Object* picture = fullscreenCameraObj.Get();
  engine::Object* small = webcamPicture.Get();
  // Off air the picture is a preview of the studio's, and folds away with its window.
  const bool previewed = streamisStart || !object.Require<computer::PanelStats>().IsMinimized();
  if (small) small->SetActive(previewed && (!picture || !picture->IsActive()));
  Find("SetFullscreenCamera").SetActive(true);
  // The camera sits on the webcam's lens if it has one, otherwise on the webcam itself;
  // ReleaseWebcam looks in both places.
  engine::Object* lens = webcam->object.TryFind("lens");
  engine::Object& mount = lens ? *lens : webcam->object;
  engine::Object* view = mount.TryFind("webcamView");
  // Must come before the new webcam is stored, since ReleaseWebcam finds the old camera through
  // myWebCamera. Left on, that camera would keep drawing into the same texture.
  if (myWebCamera.Get() != webcam) ReleaseWebcam();
  myWebCamera = *webcam;
  // Made once for each webcam and then only switched on and off.
  if (!view) {
    view = &mount.AddChild("webcamView");
    auto& camera = view->Add<engine::Camera>();
    camera.fieldOfView = 62;
    camera.nearPlane = 0.02f;
    camera.farPlane = kWebcamReach;
    camera.postProcessing = false;
    camera.target = webCamRenderTexture;
  }
  view->SetActive(true);
  // A webcam is set up to see its streamer, whichever way it was put down.
  const engine::Object& streamer = computer::PlayerCharacterManager::Instance->playerCharacter;
  // With the streamer inactive, the camera keeps its last direction.
  if (streamer.IsActiveInTree()) view->LookAt(streamer.Position() + engine::Vec3(0, kFaceHeight, 0));
}

void Ops::HideWebcamPictures() {
  if (engine::Object* small = webcamPicture.Get()) small->SetActive(false);
  if (engine::Object* picture = fullscreenCameraObj.Get()) picture->SetActive(false);
  Find("SetFullscreenCamera").SetActive(false);
}

// Does nothing when no webcam is held, so ShowWebcam can call it on every frame with the toggle
// off.
void Ops::ReleaseWebcam() {
  if (player::Parts* webcam = myWebCamera.Get()) {
    if (engine::Object* view = webcam->object.TryFind("lens/webcamView")) view->SetActive(false);
    if (engine::Object* view = webcam->object.TryFind("webcamView")) view->SetActive(false);
  }
  myWebCamera = {};
}

}  // namespace streaming
