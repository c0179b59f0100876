#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/scenery.h"

namespace engine {

/// A tiny generator of its own, so that an effect's draws never shift those of the rest of the game.
class EffectRandom {
 public:
  explicit EffectRandom(std::uint64_t seed) : state(seed) {}

  /// Both ends are included.
  float Float(float from, float to);
  float Float(Vec2 range) { return Float(range.x, range.y); }

 private:
  std::uint64_t state;
};

/// Soft dots that are born, drift and fade about their object. In data:
/// `<particles rate="30" burst="20" life="0.6 1.2" speed="1 3" size="0.05 0.12" color="lemon"
/// end-color="lemon/0" gravity="-2" shape="sphere" spread="25" loop="true" play-on-show="true"
/// space="world"/>`. Its pool is fixed when it is made, so a running effect never allocates; nothing of it is
/// simulated or drawn while it is hidden. Its chance is its own, seeded from its path and its place when it
/// is first shown.
class ParticleEffect : public Component {
 public:
  enum class Shape { sphere, cone, box };
  enum class Space { world, local };
  enum class Blend { alpha, add };

  struct Particle {
    Vec3 position;  // in the world, or in the object's space
    Vec3 velocity;
    float age = 0;
    float life = 1;
    float size = 0.1f;
    Color color;  // at its birth: the start colour may change later
  };

  struct Settings {
    float rate = 10;     // born each second while it plays
    float perMetre = 0;  // born for each metre that the object moves while it plays
    int burst = 0;       // born at once when it starts to play
    Vec2 life{1};
    Vec2 speed{1};
    Vec2 size{0.1f};
    float endScale = 1;             // of its size at the end of its life
    std::optional<Color> color;     // at birth; none is white
    std::optional<Color> endColor;  // none is the colour at birth, faded out
    float gravity = 0;              // upward, in metres per second each second
    float drag = 0;                 // of its speed lost each second
    Shape shape = Shape::sphere;
    float radius = 0;    // of the sphere or of the cone's base
    Vec3 box{0};         // half of the box's size
    float spread = 25;   // the cone's half angle, in degrees
    float duration = 1;  // of one play, when it does not loop
    bool loop = true;
    bool playOnShow = true;
    Space space = Space::world;
    Blend blend = Blend::alpha;
    bool glows = true;  // or it is lit as the world about it is
    int most = 0;       // the pool's size; 0 works it out from the rest
  };

  explicit ParticleEffect(Object& object);
  ParticleEffect(Object& object, const Settings& settings);
  ParticleEffect(Object& object, const DataNode& node);

  /// Starts emitting, with its burst; a running play starts over.
  void Play();
  /// Stops emitting. Those that live fade out as they would.
  void Stop();
  /// Removes every living particle; it goes on emitting if it plays.
  void Clear();
  /// Whether it emits, or still has particles alive.
  bool IsPlaying() const { return isEmitting || liveCount > 0; }
  bool IsEmitting() const { return isEmitting; }
  /// Gives birth to this many at once, playing or not, as far as the pool allows.
  void Emit(int count);

  /// Of the particles born from now on.
  void SetStartColor(Color color) { startColor = color; }
  Color StartColor() const { return startColor; }

  const Settings& GetSettings() const { return settings; }
  /// Of a particle, from its birth on.
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;
  Vec3 WorldPosition(const Particle& particle) const;
  /// Those that live, in no particular order.
  std::span<const Particle> Living() const { return {particles.data(), liveCount}; }
  int Capacity() const { return static_cast<int>(particles.size()); }
  /// Around all that lives, in the world.
  const Bounds& WorldBounds() const { return bounds; }

  /// How often each second it is born, while it plays; code may change it (dust that follows a car's speed).
  float rate = 10;

 private:
  void OnShow() override;
  void OnHide() override;
  void Update(float dt) override;

  void Spawn(int count, Vec3 from, Vec3 to);
  void Simulate(float dt);
  Vec3 LocalUp() const;

  Settings settings;
  Color startColor;
  std::vector<Particle> particles;
  std::size_t liveCount = 0;
  EffectRandom random;
  Bounds bounds;
  Scenery* scenery = nullptr;
  Vec3 lastPosition{0};
  float owedBirths = 0;
  float played = 0;  // seconds of the current play
  bool isEmitting = false;
  bool isSeeded = false;  // when it is first shown, from its path and its place
};

/// A ribbon that follows its object while it emits, each stretch fading over the trail's time: the streak
/// of a swung sword. In data: `<trail time="0.25" width="0.08 0" color="white/0.8" end-color="white/0"/>`.
class Trail : public Component {
 public:
  struct Point {
    Vec3 position;
    float bornAt = 0;
    bool startsStretch = false;  // nothing joins it to the point before
  };

  static constexpr int kMostPoints = 64;

  Trail(Object& object, float time, Vec2 width, Color color, Color endColor);
  Trail(Object& object, const DataNode& node);

  void SetEmitting(bool value);
  bool IsEmitting() const { return isEmitting; }
  /// Removes all of the ribbon at once.
  void Clear();

  /// From the oldest to the newest.
  template <class Visit>
  void ForEachPoint(Visit&& visit) const {
    for (int i = 0; i < count; ++i) visit(points[(first + i) % kMostPoints]);
  }
  int PointCount() const { return count; }
  float Age(const Point& point) const { return clock - point.bornAt; }
  const Bounds& WorldBounds() const { return bounds; }

  float time;
  Vec2 width;  // at its head and at its end
  Color color;
  Color endColor;
  bool glows = true;

 private:
  void OnShow() override;
  void OnHide() override;
  void Update(float dt) override;
  void Push(Vec3 position);

  std::array<Point, kMostPoints> points;
  int first = 0;
  int count = 0;
  float clock = 0;
  Bounds bounds;
  Scenery* scenery = nullptr;
  bool isEmitting = true;
  bool isBroken = true;  // the next point starts a stretch of its own
};

}  // namespace engine
