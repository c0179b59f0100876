#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
}

namespace streaming {

/// One sound of the board: `<asmr-fx-sound sound="asmrRain" volume="0.8"/>` on its button.
class AsmrFx : public engine::Component {
 public:
  AsmrFx(engine::Object& object, const engine::DataNode& node);

  const std::string fx;
  const float volume;

 private:
  void OnCreate() override;
};

/// The ASMR board: the chosen ear hears each sound that is touched.
class AsmrApp : public engine::Component, public engine::Shared<AsmrApp> {
 public:
  explicit AsmrApp(engine::Object& object);

  void SelectedLeftEarButton() { SelectEar(true); }
  void SelectedRightEarButton() { SelectEar(false); }
  void PlayAsmrFx(const AsmrFx& asmr);

  bool selectedLeftEar = false;
  bool selectedRightEar = false;

 private:
  void SelectEar(bool left);

  engine::AudioSource& leftAudioSource;
  engine::AudioSource& RightAudioSource;
};

}  // namespace streaming
