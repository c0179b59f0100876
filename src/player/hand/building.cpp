#include "player/hand/building.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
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
constexpr float kSurfaceProbe = 0.03f;
constexpr float kMostLift = 0.004f;
// Where the preview floats while there is nothing under the crosshair, from the camera.
constexpr Vec3 kHandSamplePos{0, -0.5f, 3};

const engine::Material kGreenBuildMaterial{.color = {0.15f, 0.78f, 0.36f, 0.8f}, .glow = 0.08f};
const engine::Material kRedBuildMaterial{.color = {0.85f, 0.08f, 0.12f, 0.75f}, .glow = 0.08f};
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

bool Suits(const Item& item, const Hit& hit) {
  // The side of a desk has the name of its top, but would hold nothing.
  const bool isHeldUp = Hangs(item, hit) || hit.normal.y >= kLevelNormalY;
  return isHeldUp && std::ranges::count(item.requiredClampNames, SurfaceName(item, hit)) > 0;
}

/// Whether it has slid from the point that is aimed at neither off its surface nor through a wall, nor been
/// lifted onto the edge of something that stands there, from which it would tip once it is placed.
bool IsStillOnSurface(const Parts& preview, const Hit& aimed) {
  engine::Physics& physics = engine::Physics::Of(preview.object);
  const Vec3 lift = aimed.normal * kSurfaceProbe;
  const Vec3 origin = preview.object.Position();
  const std::optional<Hit> below = physics.Linecast(origin + lift, origin - lift, WorldLayers());
  return below && Suits(preview.item, *below) && below->distance - kSurfaceProbe < kMostLift &&
         !physics.Linecast(aimed.point + lift, origin + lift, WorldLayers());
}

/// Moves the preview as near to the point as it fits, so that nothing pushes it away once it is placed. In a
/// tight spot it backs off toward the player, by up to its own size.
bool FindRoom(Parts& preview, const Hit& aimed, Vec3 eye) {
  const Vec3 size = preview.object.Require<engine::Collider>().WorldBounds().Size();
  const Vec3 back = engine::Normalized(engine::ProjectOnPlane(eye - aimed.point, aimed.normal));
  for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    preview.object.SetPosition(aimed.point + back * share * std::max(size.x, size.z));
    if (MakeElbowRoom(preview.object) && IsStillOnSurface(preview, aimed)) return true;
  }
  preview.object.SetPosition(aimed.point);
  return false;
}

void ShowAs(engine::Object& object, const engine::Material& material) {
  engine::SetMaterial(object, material);
  object.Require<engine::Outline>().SetEnabled(true);
}

}  // namespace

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
  SaveObjectMaterial();
  buildableItem->Buildable();
  hand.HoldOut();
  AudioManager::Instance->PlaySound(Clip::startBuild, 0.3f);
}

void Building::Preview(const std::optional<Hit>& hit) {
  const Item& item = buildableItem->item;
  engine::Object& preview = buildableItem->object;
  preview.SetPose({hit ? hit->point : cam.ToWorld(kHandSamplePos),
                   RotationOn(item, hit ? hit->normal : engine::kUp, quaterionY)});
  isBuildable = hit && hit->distance <= kBuildReach && Suits(item, *hit) &&
                FindRoom(*buildableItem, *hit, cam.Position());
  ShowAs(preview, isBuildable ? kGreenBuildMaterial : kRedBuildMaterial);
}

void Building::Place(const Hit& hit) {
  End();
  Parts& part = hand.LetGo();
  part.BuildCompleted(Hangs(part.item, hit));
  part.SavePlace();
  AudioManager::Instance->PlaySound(engine::RandomPick(kBuildCompletedSfx), 0.25f);
}

void Building::Cancel() {
  End();
  hand.Hold();
  AudioManager::Instance->PlaySound(Clip::cancelBuild, 0.3f);
}

void Building::End() {
  MakeMeshNormalMaterial();
  buildableItem->object.Require<engine::Outline>().SetEnabled(false);
  buildableItem = nullptr;
  isBuildable = false;
}

void Building::SaveObjectMaterial() {
  savedMaterials.clear();
  buildableItem->object.ForEachBelow<engine::MeshRenderer>(
      [&](engine::MeshRenderer& renderer) { savedMaterials.emplace_back(renderer, renderer.material); });
}

void Building::MakeMeshNormalMaterial() {
  // What came during the preview has no look of its own to get back.
  engine::SetMaterial(buildableItem->object, std::nullopt);
  for (auto& [renderer, material] : savedMaterials) {
    if (renderer) renderer->material = std::move(material);
  }
  savedMaterials.clear();
}

}  // namespace player
