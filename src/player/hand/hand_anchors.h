#pragma once

#include "engine/core/string_map.h"
#include "player/items/parts.h"

namespace player {

/// Where in the view each group of items is held: `data/tuning/hand_anchors.xml`.
class HandAnchors {
 public:
  explicit HandAnchors(engine::Object& cam);

  /// Hangs it before the camera, shrunk if it would fill the view.
  void Attach(Parts& part) const;

 private:
  struct Anchor {
    engine::Pose pose;  // of the thing's middle
    float span;         // the longest that its diagonal may be
  };

  const Anchor& AnchorOf(const Item& item) const;

  engine::Object& cam;
  engine::StringMap<Anchor> anchors;
};

/// Around its model, in its own space.
engine::Bounds BoundsOf(const Item& item);

}  // namespace player
