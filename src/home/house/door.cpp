/*
 * Handles presses on house doors and cage gates. UseDoor flips the animator's bool "open", the
 * clips' events play the creak or slam, and Interact blocks further presses until the swing is
 * over. UseCageDoor needs no Door and plays its sound itself.
 */
#include "home/house/door.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "engine/navigation/nav_agent.h"
#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "player/ray/actions.h"

namespace home {
namespace {

using foundation::Clip;

constexpr float kPauseSeconds = 0.9f;
constexpr float kCageDoorVolume = 0.5f;
// Round the hinge, as far as the leaf swings.
constexpr engine::Vec3 kSwingReach{1.3f, 0, 1.3f};
constexpr float kDoorHeight = 2.4f;

void Play(std::string_view clip, float volume) {
  // Without an audio manager the door still works, only silently.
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
  // The navigation is refreshed after the pause, not at the press, so that it is worked out with
  // the leaf at rest.
  CallAfter(kPauseSeconds, [this] {
    interactable = true;
    // Pets find their way through the doorway once it is open, and no longer once it is shut.
    const engine::Vec3 hinge = object.Position();
    // The box reaches to both sides of the hinge: at x = 10 it spans 8.7 to 11.3, from the hinge's
    // height up to 2.4 above it.
    engine::Crowds::Of(object).Invalidate(
        {hinge - kSwingReach, hinge + kSwingReach + engine::Vec3(0, kDoorHeight, 0)});
  });
}

void Door::OpenSfx() { Play(engine::RandomValue() > 0.5f ? Clip::doorCreack : Clip::doorCreack2, 1); }

void Door::CloseSfx() {
  if (engine::RandomValue() > 0.5f) return Play(Clip::doorClose1, 1);
  Play(Clip::doorClose2, 0.2f);
}

void UseDoor(engine::Object& leaf) {
  if (!player::Offer(foundation::Prompt::E, engine::Tr("Press to interact to door"))) return;
  Door* door = leaf.Get<Door>();
  // A press during the swing is dropped here, after the prompt has been offered.
  if (!door || !door->interactable) return;
  // Returns before Interact, so a locked door starts no pause and rattles at every press.
  if (door->isLocked) return Play(Clip::doorLocked, 0.2f);
  leaf.Require<engine::Animator>().ToggleBool("open");
  door->Interact();
}

void UseCageDoor(engine::Object& gate) {
  if (!player::Offer(foundation::Prompt::E, engine::Tr("Press to interact to door"))) return;
  auto& animator = gate.Require<engine::Animator>();
  // Read before the toggle: "open" being true means that this press closes the gate.
  Play(animator.GetBool("open") ? Clip::metaDoorClose : Clip::metaDoorOpen, kCageDoorVolume);
  animator.ToggleBool("open");
}

}  // namespace home
