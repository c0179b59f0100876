#pragma once

#include "engine/scene/object.h"

namespace engine {
class ComponentKinds;
class DataNode;
}  // namespace engine

namespace games {

class PlayerOutOfBounds;

/// A thing of the obstacle course that quitting puts back where it started: a platform that slides, a bar
/// that sweeps, or the bean itself, which its out-of-bounds volume brings back to the reset point instead.
class FallGangObject : public engine::Component {
 public:
  explicit FallGangObject(engine::Object& object, bool isPlayer = false,
                          PlayerOutOfBounds* playerOutOfBounds = nullptr);
  /// `<fallgang-object/>` on a thing of the course.
  FallGangObject(engine::Object& object, const engine::DataNode& node);

  /// Puts it back as it started, or brings the bean back to the reset point. Nothing before it has
  /// started.
  void Backup();

  engine::Vec3 startPos{0};
  /// Degrees.
  engine::Vec3 transRot{0};
  bool posSaved = false;
  const bool isPlayer;
  PlayerOutOfBounds* const playerOutOfBounds;

 private:
  void Start() override;
};

/// Lets models name `<fallgang-object>`, `<fallgang-spinner>` and `<fallgang-mover>`.
void DefineFallGangKinds(engine::ComponentKinds& kinds);

}  // namespace games
