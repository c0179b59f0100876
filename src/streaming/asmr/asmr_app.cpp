/*
 * Plays the board's sounds into one chosen ear. Each AsmrFx keeps a sound and a volume from the
 * data and, when its button is clicked, passes itself to the shared AsmrApp, which picks the audio
 * source by the selected ear.
 */
#include "streaming/asmr/asmr_app.h"

#include "engine/audio/audio_source.h"
#include "engine/data/data_node.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "foundation/hud/warning_tip_manager.h"

namespace streaming {

AsmrFx::AsmrFx(engine::Object& object, const engine::DataNode& node)
    : Component(object), fx(node.Text("sound")), volume(node.Get<float>("volume", 1)) {}

void AsmrFx::OnCreate() {
  object.Require<engine::Button>().clicked.Listen(*this, [this] { AsmrApp::Instance->PlayAsmrFx(*this); });
}

AsmrApp::AsmrApp(engine::Object& object)
    : Component(object),
      leftAudioSource(Find("leftAudioSource").Require<engine::AudioSource>()),
      RightAudioSource(Find("RightAudioSource").Require<engine::AudioSource>()) {
  Find<engine::Button>("LeftEarBtn").clicked.Listen(*this, &AsmrApp::SelectedLeftEarButton);
  Find<engine::Button>("RightEarBtn").clicked.Listen(*this, &AsmrApp::SelectedRightEarButton);
}

// Both flags start false. After this exactly one is true, so PlayAsmrFx warns only until an ear is
// first chosen, and there is no way back to none.
void AsmrApp::SelectEar(bool left) {
  selectedLeftEar = left;
  selectedRightEar = !left;
  Find("selectedLeft").SetActive(left);
  Find("selectedRight").SetActive(!left);
}

void AsmrApp::PlayAsmrFx(const AsmrFx& asmr) {
  if (!selectedLeftEar && !selectedRightEar) return foundation::Warn(engine::Tr("You should choose an ear"));
  (selectedLeftEar ? leftAudioSource : RightAudioSource).PlayOneShot(engine::Sound(asmr.fx), asmr.volume);
}

}  // namespace streaming
