/*
 * Simulates particle effects and trails, and keeps world-space bounds for both. They join their
 * world's scenery when shown and leave it when hidden. An effect packs its living particles at the
 * front of a pool whose size is settled when it is made; `Update` ages and moves them, adds new
 * ones through `Spawn`, and then measures the bounds. A trail keeps its points in a ring with the
 * oldest at `first`; its `Update` drops faded points before `Push` records where the object is.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/data/data_node.h"

namespace engine {
namespace {

constexpr int kLargestPool = 4096;
/// A trail takes a new point once its object has moved this far from the last one.
constexpr float kTrailStep = 0.02f;

/// The same text gives the same number on every platform.
std::uint64_t HashOf(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // The cast matters: plain `char` is signed on some platforms, and bytes above 127 would then
  // hash differently.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return hash;
}

// Estimates how many particles live at once, with a tenth to spare, unless the settings name a
// number. A looping effect with a rate of 10, lives of up to 1.25 seconds and a burst of 5 gets
// ceil(10 * 1.25 * 1.1) + 5 + 1 = 20.
int PoolSize(const ParticleEffect::Settings& settings) {
  if (settings.most > 0) return std::min(settings.most, kLargestPool);
  // Dust behind a car that runs up to 15 metres a second.
  const float perSecond = settings.rate + settings.perMetre * 15;
  // An effect that does not loop stops giving birth after `duration`, so a longer life cannot pile
  // up more than that many seconds' worth.
  const float lasting = settings.loop ? settings.life.y : std::min(settings.life.y, settings.duration);
  const auto steady = static_cast<int>(std::ceil(perSecond * lasting * 1.1f));
  return std::clamp(steady + settings.burst + 1, 1, kLargestPool);
}

/// Of length 1, at most `degrees` away from forward (+Z).
Vec3 WithinCone(EffectRandom& random, float degrees) {
  const float lowest = glm::cos(glm::radians(degrees));
  // An even choice of height spreads directions evenly over the sphere's surface, where an even
  // choice of angle would crowd them around the axis. 0 degrees gives straight ahead, 180 the
  // whole sphere.
  const float z = random.Float(lowest, 1);
  const float around = random.Float(0, glm::two_pi<float>());
  // The `max` keeps a rounding error from asking for the root of a negative number.
  const float across = glm::sqrt(glm::max(1 - z * z, 0.0f));
  return {across * glm::cos(around), across * glm::sin(around), z};
}

void CheckRange(const DataNode& node, std::string_view name, Vec2 range, float lowest) {
  if (range.x < lowest || range.y < range.x) {
    node.Fail(name, "must be a range from its least to its most, neither below " + std::to_string(lowest));
  }
}

}  // namespace

float EffectRandom::Float(float from, float to) {
  state += 0x9e3779b97f4a7c15;
  // A float holds 24 bits exactly, so the division below runs from exactly 0 to exactly 1, and
  // both `from` and `to` can come up.
  const auto bits = static_cast<std::uint32_t>(Scramble(state) >> 40);  // 24 bits
  return from + (to - from) * (static_cast<float>(bits) / static_cast<float>((1u << 24) - 1));
}

ParticleEffect::ParticleEffect(Object& object) : ParticleEffect(object, Settings{}) {}

// The seed of 0 only fills the place until `OnShow` derives the real one.
ParticleEffect::ParticleEffect(Object& object, const Settings& settings)
    : Component(object),
      rate(settings.rate),
      settings(settings),
      startColor(settings.color.value_or(kWhite)),
      particles(PoolSize(settings)),
      random(0) {}

ParticleEffect::ParticleEffect(Object& object, const DataNode& node)
    : ParticleEffect(object, [&] {
        // Read and checked before the other constructor runs, because that one sizes the pool from
        // the finished settings.
        Settings read;
        read.rate = node.Get("rate", read.rate);
        read.perMetre = node.Get("per-metre", read.perMetre);
        read.burst = node.Get("burst", read.burst);
        read.life = node.Get("life", read.life);
        read.speed = node.Get("speed", read.speed);
        read.size = node.Get("size", read.size);
        read.endScale = node.Get("end-scale", read.endScale);
        if (node.Has("color")) read.color = node.Get<Color>("color");
        if (node.Has("end-color")) read.endColor = node.Get<Color>("end-color");
        read.gravity = node.Get("gravity", read.gravity);
        read.drag = node.Get("drag", read.drag);
        read.shape = node.Choice<Shape>(
            "shape", {{"sphere", Shape::sphere}, {"cone", Shape::cone}, {"box", Shape::box}}, read.shape);
        read.radius = node.Get("radius", read.radius);
        // Data gives the full size and the settings hold half of it: "2 1 4" is kept as (1, 0.5,
        // 2). The default is doubled first so that it comes through unchanged.
        read.box = node.Get("box", read.box * 2.0f) * 0.5f;
        read.spread = node.Get("spread", read.spread);
        read.duration = node.Get("duration", read.duration);
        read.loop = node.Get("loop", read.loop);
        read.playOnShow = node.Get("play-on-show", read.playOnShow);
        read.space =
            node.Choice<Space>("space", {{"world", Space::world}, {"local", Space::local}}, read.space);
        read.blend = node.Choice<Blend>("blend", {{"alpha", Blend::alpha}, {"add", Blend::add}}, read.blend);
        read.glows = !node.Get("lit", !read.glows);
        read.most = node.Get("most", read.most);
        if (read.rate < 0) node.Fail("rate", "cannot be below 0");
        if (read.perMetre < 0) node.Fail("per-metre", "cannot be below 0");
        if (read.burst < 0) node.Fail("burst", "cannot be below 0");
        // The least life is above 0 because `ColorOf` and `SizeOf` divide by it.
        CheckRange(node, "life", read.life, 0.001f);
        CheckRange(node, "speed", read.speed, 0);
        CheckRange(node, "size", read.size, 0);
        if (read.endScale < 0) node.Fail("end-scale", "cannot be below 0");
        if (read.drag < 0) node.Fail("drag", "cannot be below 0");
        if (read.radius < 0) node.Fail("radius", "cannot be below 0");
        if (glm::any(glm::lessThan(read.box, Vec3(0)))) node.Fail("box", "cannot be below 0 any way");
        if (read.spread < 0 || read.spread > 180) node.Fail("spread", "must be from 0 to 180");
        if (read.duration <= 0) node.Fail("duration", "must be above 0");
        if (read.most < 0 || read.most > kLargestPool) {
          node.Fail("most", "must be from 0 to " + std::to_string(kLargestPool));
        }
        return read;
      }()) {}

// Starts over without removing what is still alive. Taking the present position keeps the next
// `Update` from laying particles along a way travelled before.
void ParticleEffect::Play() {
  isEmitting = true;
  played = 0;
  owedBirths = 0;
  lastPosition = object.Position();
  Emit(settings.burst);
}

// The living play out their lives, as `Update` goes on simulating them.
void ParticleEffect::Stop() { isEmitting = false; }

void ParticleEffect::Clear() {
  liveCount = 0;
  bounds = {};
}

// Works whether or not the effect is emitting, and leaves the births owed by the rate alone.
void ParticleEffect::Emit(int count) {
  const Vec3 here = settings.space == Space::world ? object.Position() : Vec3(0);
  Spawn(count, here, here);
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
  // With no end colour a particle fades out in its own colour.
  const Color end = settings.endColor.value_or(particle.color.WithAlpha(0));
  return particle.color.Mixed(end, particle.age / particle.life);
}

float ParticleEffect::SizeOf(const Particle& particle) const {
  return particle.size * Lerp(1.0f, settings.endScale, particle.age / particle.life);
}

Vec3 ParticleEffect::WorldPosition(const Particle& particle) const {
  return settings.space == Space::world ? particle.position : object.ToWorld(particle.position);
}

void ParticleEffect::OnShow() {
  // Seeded at the first showing only; a later one carries on with the same sequence.
  if (!std::exchange(isSeeded, true)) {
    // Copies of one model side by side are told apart by where they stand.
    std::uint64_t seed = HashOf(object.Path());
    for (const float axis : {object.Position().x, object.Position().y, object.Position().z}) {
      // Places are rounded to thousandths, so 1.2346 counts as 1235 and smaller differences do not
      // change the seed.
      seed = Scramble(seed ^ static_cast<std::uint64_t>(std::llround(axis * 1000)));
    }
    random = EffectRandom(seed);
  }
  scenery = &Scenery::Of(object);
  scenery->particleEffects.push_back(this);
  if (settings.playOnShow) Play();
  // Also needed when `Play` was not called: an effect hidden while emitting would otherwise fill
  // the way from its old place.
  lastPosition = object.Position();
}

void ParticleEffect::OnHide() { std::erase(scenery->particleEffects, this); }

// Local particles move in the object's own axes, so the world's up is turned back into them.
// Gravity is measured along it: above 0 lifts, below 0 pulls down.
Vec3 ParticleEffect::LocalUp() const {
  return settings.space == Space::world ? kUp : glm::inverse(object.Rotation()) * kUp;
}

void ParticleEffect::Spawn(int count, Vec3 from, Vec3 to) {
  const bool isWorld = settings.space == Space::world;
  // In world space the object's rotation is applied once, at birth. Local particles get none here,
  // because `WorldPosition` applies the object's transform later.
  const Quat turn = isWorld ? object.Rotation() : Quat(1, 0, 0, 0);
  // When the pool is full the remaining births are dropped.
  for (int i = 0; i < count && liveCount < particles.size(); ++i) {
    Vec3 offset(0);
    Vec3 direction;
    switch (settings.shape) {
      case Shape::sphere:
        direction = WithinCone(random, 180);
        offset = direction * settings.radius;
        break;
      case Shape::cone:
        direction = WithinCone(random, settings.spread);
        // The start lies off the axis in step with the slant: at a spread of 30 degrees the
        // sideways part is at most 0.5, so a radius of 0.4 moves it by up to 0.2.
        offset = Vec3(Vec2(direction) * settings.radius, 0);
        break;
      case Shape::box:
        direction = WithinCone(random, settings.spread);
        offset = {random.Float(-settings.box.x, settings.box.x),
                  random.Float(-settings.box.y, settings.box.y),
                  random.Float(-settings.box.z, settings.box.z)};
        break;
    }
    // Those born along the way of a moving object lie along it.
    const float along = count > 1 ? static_cast<float>(i + 1) / static_cast<float>(count) : 1;
    Particle& particle = particles[liveCount++];
    // Four births lie at 0.25, 0.5, 0.75 and 1 of the way. None lies at `from`, where the previous
    // stretch ended.
    particle.position = glm::mix(from, to, along) + turn * offset;
    particle.velocity = turn * direction * random.Float(settings.speed);
    particle.age = 0;
    particle.life = random.Float(settings.life);
    particle.size = random.Float(settings.size);
    particle.color = startColor;
  }
}

void ParticleEffect::Simulate(float dt) {
  const Vec3 pull = LocalUp() * (settings.gravity * dt);
  // Without the floor, a long step would turn particles round: a drag of 3 over 0.5 seconds gives
  // -0.5.
  const float keep = glm::max(1 - settings.drag * dt, 0.0f);
  for (std::size_t i = 0; i < liveCount;) {
    Particle& particle = particles[i];
    particle.age += dt;
    if (particle.age >= particle.life) {
      // The last living particle fills the gap, and `i` stays put so that it gets its own step.
      // The order of the living is therefore not kept.
      particle = particles[--liveCount];
      continue;
    }
    particle.velocity = (particle.velocity + pull) * keep;
    particle.position += particle.velocity * dt;
    ++i;
  }
}

void ParticleEffect::Update(float dt) {
  if (dt <= 0) return;
  // Runs before the births, so that new particles are first seen at age 0 and at their starting
  // place.
  Simulate(dt);
  const Vec3 here = object.Position();
  if (isEmitting) {
    played += dt;
    if (!settings.loop && played >= settings.duration) isEmitting = false;
  }
  if (isEmitting) {
    owedBirths += rate * dt + settings.perMetre * glm::distance(lastPosition, here);
    const auto born = static_cast<int>(owedBirths);
    // Carries the fraction over: at 10 a second and steps of 0.016, each step owes 0.16; the
    // seventh reaches 1.12, one is born and 0.12 remains.
    owedBirths -= static_cast<float>(born);
    if (settings.space == Space::world) {
      Spawn(born, lastPosition, here);
    } else {
      // Local particles travel with the object, so there is no way to spread them along, though
      // its movement still counts towards `perMetre`.
      Spawn(born, Vec3(0), Vec3(0));
    }
  }
  lastPosition = here;

  bounds = {};
  // Takes the largest scale of a whole life: size 0.2 with an end scale of 3 reaches 0.3 to each
  // side from the start.
  const float grown = glm::max(settings.endScale, 1.0f);
  for (const Particle& particle : Living()) {
    const Vec3 place = WorldPosition(particle);
    const float reach = particle.size * grown * 0.5f;
    bounds.Include(place - reach);
    bounds.Include(place + reach);
  }
}

Trail::Trail(Object& object, float time, Vec2 width, Color color, Color endColor)
    : Component(object), time(time), width(width), color(color), endColor(endColor) {}

Trail::Trail(Object& object, const DataNode& node)
    : Trail(object, node.Get("time", 0.25f), node.Get("width", Vec2(0.08f, 0)), node.Get("color", kWhite),
            node.Get("end-color", kWhite.WithAlpha(0))) {
  // The default passed above is clear white; the trail's own colour made clear keeps it from
  // whitening as it fades.
  if (!node.Has("end-color")) endColor = color.WithAlpha(0);
  glows = !node.Get("lit", false);
  isEmitting = node.Get("emitting", true);
  if (time <= 0) node.Fail("time", "must be above 0");
  if (width.x < 0 || width.y < 0) node.Fail("width", "cannot be below 0");
}

void Trail::SetEmitting(bool value) {
  // The next point then starts a new stretch, so no ribbon spans the way covered while it was off.
  if (value && !isEmitting) isBroken = true;
  isEmitting = value;
}

void Trail::Clear() {
  count = 0;
  isBroken = true;
  bounds = {};
}

void Trail::OnShow() {
  scenery = &Scenery::Of(object);
  scenery->trails.push_back(this);
  isBroken = true;
}

void Trail::OnHide() { std::erase(scenery->trails, this); }

void Trail::Push(Vec3 position) {
  // The newest point slides along with the object until it is `kTrailStep` away from the one
  // before it; measuring from that one lets slow movement add up. The fresh birth time keeps the
  // head from fading.
  if (!isBroken && count >= 2) {
    Point& newest = points[(first + count - 1) % kMostPoints];
    const Point& before = points[(first + count - 2) % kMostPoints];
    if (glm::distance(before.position, position) < kTrailStep) {
      newest.position = position;
      newest.bornAt = clock;
      return;
    }
  }
  // A full ring gives up its oldest point, even if it has not faded yet.
  if (count == kMostPoints) {
    first = (first + 1) % kMostPoints;
    --count;
  }
  points[(first + count++) % kMostPoints] = {position, clock, std::exchange(isBroken, false)};
}

void Trail::Update(float dt) {
  if (dt <= 0) return;
  clock += dt;
  // Birth times rise along the ring, so the search can stop at the first point that is young
  // enough.
  while (count > 0 && Age(points[first]) >= time) {
    first = (first + 1) % kMostPoints;
    --count;
  }
  // What is left of a stretch whose start has faded starts there.
  if (count > 0) points[first].startsStretch = true;
  if (isEmitting) Push(object.Position());

  bounds = {};
  // Half of the wider end covers the ribbon at whatever width it has between the two.
  const float reach = glm::max(width.x, width.y) * 0.5f;
  ForEachPoint([&](const Point& point) {
    bounds.Include(point.position - reach);
    bounds.Include(point.position + reach);
  });
}

}  // namespace engine
