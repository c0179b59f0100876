#include "home/house/door.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "foundation/audio/audio_manager.h"

namespace home {
namespace {

using foundation::Clip;

constexpr float kPauseSeconds = 0.9f;

void Play(std::string_view clip, float volume) {
  if (foundation::AudioManager::Instance) foundation::AudioManager::Instance->PlaySound(clip, volume);
}

}  // namespace

Door::Door(engine::Object& object, const engine::DataNode& node)
    : Component(object), isLocked(node.Get("locked", false)) {}

void Door::OnCreate() {
  auto& animator = object.Require<engine::Animator>();
  animator.ClipEvent("OpenSfx").Listen(*this, &Door::OpenSfx);
  animator.ClipEvent("CloseSfx").Listen(*this, &Door::CloseSfx);
}

void Door::Interact() {
  interactable = false;
  CallAfter(kPauseSeconds, [this] { interactable = true; });
}

void Door::OpenSfx() { Play(engine::RandomValue() > 0.5f ? Clip::doorCreack : Clip::doorCreack2, 1); }

void Door::CloseSfx() {
  if (engine::RandomValue() > 0.5f) return Play(Clip::doorClose1, 1);
  Play(Clip::doorClose2, 0.2f);
}

}  // namespace home
