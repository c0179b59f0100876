#pragma once

#include <memory>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Light;
struct Mesh;
class MeshRenderer;
class Outline;
class ParticleEffect;
class Room;
class Sun;
class Trail;

/// A shown renderer, with what culling needs close together in memory.
struct Drawable {
  MeshRenderer* renderer = nullptr;
  Vec3 center;
  Vec3 extent;  // half of the size of its box in the world
  float radius = 0;
  Layer layer;
  bool isStale = true;
  /// When it last moved, in real seconds; negative once it has come to rest.
  double movedAt = -1;
};

/// All that is shown in one world. Keeping it costs next to nothing until a camera looks.
class Scenery : public WorldSystem {
 public:
  static Scenery& Of(const Object& member) { return World::Of(member).System<Scenery>(); }

  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  /// Works out the boxes of what has moved, and which things have come to rest. What has joined since is put
  /// on the graphics card now, all its levels of detail with it, rather than in the frame that first shows
  /// it.
  /// What it keeps for each kind of member makes room for all of that kind that have been made, shown or not,
  /// so that a lamp first lit in the middle of a frame, as a muzzle flash is, grows no list then.
  void Refresh();
  /// For a renderer as it is made, shown or not: its mesh goes on the card at the next draw of any world, so
  /// that a part of a model that shows only later, such as a cat's eyelids, uploads nothing then.
  static void ReadyLater(const std::shared_ptr<const Mesh>& mesh);

  std::vector<Drawable> drawables;
  std::vector<const Light*> lights;
  std::vector<const Room*> rooms;
  std::vector<const Sun*> suns;
  std::vector<const Outline*> outlines;
  std::vector<const ParticleEffect*> particleEffects;
  std::vector<const Trail*> trails;
  /// Around all that has joined or left the things at rest, since the sun's shadows last took note.
  Bounds disturbed;
  /// What the renderer keeps for this world from frame to frame.
  std::shared_ptr<class SunShadows> shadows;

 private:
  void Disturb(const Drawable& drawable);
};

/// A component that is on one of its scenery's lists for as long as it is shown.
template <class Self, std::vector<const Self*> Scenery::*list>
class SceneryMember : public Component {
 public:
  explicit SceneryMember(Object& object) : Component(object) { ++made; }
  SceneryMember(const SceneryMember&) = delete;
  SceneryMember& operator=(const SceneryMember&) = delete;
  ~SceneryMember() override { --made; }

  /// How many of its kind there are in all worlds, shown or not. Objects are made on the main thread only.
  static inline std::size_t made = 0;

 private:
  void OnShow() override {
    scenery = &Scenery::Of(object);
    (scenery->*list).push_back(static_cast<const Self*>(this));
  }
  void OnHide() override { std::erase(scenery->*list, static_cast<const Self*>(this)); }

  Scenery* scenery = nullptr;
};

}  // namespace engine
