#include "player/hand/building.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/audio/audio_manager.h"
#include "player/hand/elbow_room.h"
#include "player/hand/hand.h"

namespace player {
namespace {

using engine::ButtonDown;
using engine::ButtonHeld;
using engine::Hit;
using engine::Vec3;
using foundation::AudioManager;
using foundation::Clip;

constexpr float kBuildReach = 4;
constexpr float kTurnSpeed = 75;
// A thumb cannot let go at the very degree, so a yaw this near to square counts as square.
constexpr float kSquareWithin = 5;
constexpr float kLevelNormalY = 0.7f;
// Where the preview floats while there is nothing under the crosshair, from the camera.
constexpr Vec3 kHandSamplePos{0, -0.5f, 3};

const engine::Material kGreenBuildMaterial{.color = {0.25f, 0.9f, 0.4f, 0.72f}, .glow = 0.25f};
const engine::Material kRedBuildMaterial{.color = {1, 0.22f, 0.2f, 0.62f}, .glow = 0.25f};
constexpr std::string_view kBuildCompletedSfx[] = {"buildCompleted1", "buildCompleted2", "buildCompleted3"};

std::string_view SurfaceName(const Item& item, const Hit& hit) {
  const Parts* below = hit.object->Get<Parts>();
  return below && !item.tagClampRequired ? below->item.clampname : hit.tag;
}

bool Hangs(const Item& item, const Hit& hit) {
  const std::string_view surface = SurfaceName(item, hit);
  return item.isStaticClippedWall && (surface == "Wall" || surface == "Roof");
}

float Squared(float yaw) {
  const float square = std::round(yaw / 90) * 90;
  return std::abs(yaw - square) < kSquareWithin ? square : yaw;
}

engine::Quat RotationOn(const Item& item, Vec3 normal, float yaw) {
  const bool isOnWall = item.isStaticClippedWall && std::abs(normal.y) < kLevelNormalY;
  return isOnWall ? engine::LookRotation({normal.x, 0, normal.z}) : engine::Euler({0, Squared(yaw), 0});
}

}  // namespace

bool CanPlace(const Item& item, const Hit& hit) {
  // The side of a desk has the name of its top, but would hold nothing.
  const bool isHeldUp = Hangs(item, hit) || hit.normal.y >= kLevelNormalY;
  return hit.distance <= kBuildReach && isHeldUp &&
         std::ranges::count(item.requiredClampNames, SurfaceName(item, hit)) > 0;
}

void Building::Step(const std::optional<Hit>& hit, float dt) {
  const bool wasPlacing = static_cast<bool>(buildableItem);
  if (!wasPlacing) {
    if (!ButtonDown("Build")) return;
    Start();
  }
  if (ButtonHeld("R")) quaterionY += kTurnSpeed * dt;
  if (ButtonHeld("Q")) quaterionY -= kTurnSpeed * dt;
  Preview(hit);
  if (wasPlacing && isBuildable && ButtonDown("Build")) return Place(*hit);
  if (ButtonDown("Cancel")) Cancel();
}

void Building::Start() {
  buildableItem = hand.handedItem;
  buildableItem->Buildable();
  hand.HoldOut();
  AudioManager::Instance->PlaySound(Clip::startBuild, 0.3f);
}

void Building::Preview(const std::optional<Hit>& hit) {
  const Item& item = buildableItem->item;
  engine::Object& preview = buildableItem->object;
  preview.SetPose({hit ? hit->point : cam.ToWorld(kHandSamplePos),
                   RotationOn(item, hit ? hit->normal : engine::kUp, quaterionY)});
  isBuildable = hit && CanPlace(item, *hit);
  if (isBuildable) MakeElbowRoom(preview);
  engine::SetMaterial(preview, isBuildable ? kGreenBuildMaterial : kRedBuildMaterial);
}

void Building::Place(const Hit& hit) {
  End();
  Parts& part = hand.LetGo();
  part.SaveItem();
  part.BuildCompleted(Hangs(part.item, hit));
  AudioManager::Instance->PlaySound(engine::RandomPick(kBuildCompletedSfx), 0.25f);
}

void Building::Cancel() {
  End();
  hand.Hold();
  AudioManager::Instance->PlaySound(Clip::cancelBuild, 0.3f);
}

void Building::End() {
  engine::SetMaterial(buildableItem->object, std::nullopt);
  buildableItem = nullptr;
  isBuildable = false;
}

}  // namespace player
