/*
 * Draws the town plan once, from the meshes that are seen from afar, and keeps a marker for each
 * place, showing at most the nearest of each kind. Construction joins the places to the marker
 * kinds of the data. Later, opening, closing or switching a kind updates `isShown` on the markers
 * and raises `markersChanged`. `ChangeHudNavigationBase` has to supply the player and the camera
 * before distances or the heading are asked for.
 */
#include "player/map/hud_navigation_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/studio.h"
#include "player/town/place.h"

namespace player {
namespace {

using engine::DataNode;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

/// All that is seen from afar: what is indoors, or small, has a short range.
void CollectLandmarks(const Object& object, float leastRange, std::vector<engine::PlacedMesh>& meshes) {
  // An inactive object leaves out everything below it as well.
  if (!object.IsActive()) return;
  object.ForEach<engine::MeshRenderer>([&](const engine::MeshRenderer& renderer) {
    // A range of 0 is not held to the minimum: with a least range of 100, meshes of range 0 and
    // 150 stay and one of 60 is left out.
    if (renderer.isDetail || (renderer.range > 0 && renderer.range < leastRange)) return;
    meshes.push_back({renderer.SharedMesh(), object.Matrix()});
  });
  for (const auto& child : object.Children()) CollectLandmarks(*child, leastRange, meshes);
}

}  // namespace

HudNavigationManager::HudNavigationManager(Object& object, const Object& town, const DataNode& tuning)
    : Component(object), mapSize(tuning.Get<Vec2>("size")), mapCenter(tuning.Get<Vec3>("at")) {
  std::vector<engine::PlacedMesh> meshes;
  CollectLandmarks(town, tuning.Get<float>("least-range"), meshes);
  townPicture =
      engine::PlanPicture(std::move(meshes), mapCenter, mapSize, tuning.Get<float>("pixels-per-metre"));

  std::vector<const Place*> places;
  town.ForEachBelow<Place>([&](const Place& place) { places.push_back(&place); });
  for (const DataNode& node : tuning.children) {
    node.ExpectKind("marker");
    MarkerKind kind(node);
    // A kind without any place is dropped, because `NearestOf` needs at least one marker of the
    // kind it is asked about.
    if (std::ranges::count(places, kind.name, &Place::kind) > 0) kinds.push_back(std::move(kind));
  }
  for (const Place* place : places) {
    const auto kind = std::ranges::find(kinds, place->kind, &MarkerKind::name);
    if (kind == kinds.end()) tuning.Fail("there is no marker for the places of kind '" + place->kind + "'");
    // The marker points into `kinds`, which therefore must not grow or be reordered from here on.
    allHuds.push_back({place, &*kind});
  }
}

// A frame later, when a continued game has put the player back.
void HudNavigationManager::Start() { CallAfter(0, &HudNavigationManager::CheckAndOpenHuds); }

void HudNavigationManager::ChangeHudNavigationBase(const Object& obj, const engine::Camera& cam) {
  playerTransform = obj;
  playerCamera = cam;
}

void HudNavigationManager::CloseAllHuds() {
  for (Marker& marker : allHuds) marker.isShown = false;
  markersChanged.Raise();
}

void HudNavigationManager::CheckAndOpenHuds() {
  for (Marker& marker : allHuds) marker.isShown = marker.kind->isOn && &marker == NearestOf(*marker.kind);
  markersChanged.Raise();
}

void HudNavigationManager::SetKindOn(MarkerKind& kind, bool value) {
  // `exchange` hands back the old value, so setting a kind to what it already is raises nothing.
  if (std::exchange(kind.isOn, value) != value) CheckAndOpenHuds();
}

Marker* HudNavigationManager::NearestOf(const MarkerKind& kind) {
  return &*std::ranges::min_element(allHuds, {}, [&](const Marker& marker) {
    // Markers of other kinds count as infinitely far: with 40 and 90 metres in this kind and 10 in
    // another, the one at 40 wins.
    return marker.kind == &kind ? glm::distance(marker.Position(), PlayerPosition()) : INFINITY;
  });
}

float HudNavigationManager::Heading() const { return engine::EulerAngles(playerCamera->object.Rotation()).y; }

// Metres from the map's centre, with y growing downward: for a centre at z 100, a point at z 130
// gives -30, which is above the middle.
Vec2 HudNavigationManager::OnMap(Vec3 point) const { return {point.x - mapCenter.x, mapCenter.z - point.z}; }

}  // namespace player
