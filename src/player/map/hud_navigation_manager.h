#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/render/texture.h"
#include "player/map/marker.h"

namespace engine {
class Camera;
}

namespace player {

/// What the compass, the maps and the signs over the world all show: the town's places, those of them that
/// are marked, and whom they are seen from.
class HudNavigationManager : public engine::Component, public engine::Shared<HudNavigationManager> {
 public:
  HudNavigationManager(engine::Object& object, const engine::Object& town, const engine::DataNode& tuning);

  /// From now on that object is the player, and that camera their view.
  void ChangeHudNavigationBase(const engine::Object& obj, const engine::Camera& cam);
  void CloseAllHuds();
  /// Marks the nearest place of each kind that is on, and no other.
  void CheckAndOpenHuds();
  void SetKindOn(MarkerKind& kind, bool value);

  engine::Vec3 PlayerPosition() const { return playerTransform->Position(); }
  const engine::Camera& PlayerCamera() const { return *playerCamera; }
  /// Where the view points, in degrees clockwise from north.
  float Heading() const;
  /// Where a point lies on `townPicture`, in metres from its middle: to the east and to the south.
  engine::Vec2 OnMap(engine::Vec3 point) const;

  /// Those that the town has a place for.
  std::vector<MarkerKind> kinds;
  std::vector<Marker> allHuds;
  /// The town from above, with north up, and the metres that it spans.
  engine::Picture townPicture;
  const engine::Vec2 mapSize;
  engine::Event<> markersChanged;

 private:
  void Start() override;
  Marker* NearestOf(const MarkerKind& kind);

  const engine::Vec3 mapCenter;
  engine::Ref<const engine::Object> playerTransform;
  engine::Ref<const engine::Camera> playerCamera;
};

}  // namespace player
