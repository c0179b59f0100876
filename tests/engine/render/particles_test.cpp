/*
 * Runs particle effects and trails on a stage and checks them at three depths: the settings read
 * from XML, the living particles and trail points as frames go by, and the pixels and draw calls
 * of an offscreen window. Effects are made by parsing a piece of XML and letting componentKinds
 * add the component, while trails are added in code. A burst is born as its effect is shown,
 * before a frame has run, and the rate adds to it as time passes. The drawing tests run a frame
 * before they draw, so that changes to the scene have taken effect.
 */
#include "engine/render/particles.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/data/data_files.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "tests/engine/allocations.h"
#include "tests/engine/render/window_test_base.h"

namespace engine {
namespace {

class Particles : public StageTestBase {
 protected:
  Particles() { componentKinds.Define<ParticleEffect>("particles"); }

  ParticleEffect& AddEffect(std::string_view xml, std::string name = "Effect") {
    Object& object = NewObject(std::move(name));
    componentKinds.AddTo(object, ParseXml(xml));
    return object.Require<ParticleEffect>();
  }
};

TEST_F(Particles, DataIsReadAndMistakesAreRefused) {
  const ParticleEffect& effect = AddEffect(
      R"(<particles rate="30" burst="20" life="0.6 1.2" speed="1 3" size="0.05 0.12" color="white"
         end-color="white/0" gravity="-2" shape="cone" spread="25" loop="false" play-on-show="false"
         space="local" blend="add" lit="true"/>)");
  const ParticleEffect::Settings& settings = effect.GetSettings();
  EXPECT_EQ(effect.rate, 30);
  EXPECT_EQ(settings.burst, 20);
  EXPECT_EQ(settings.life, Vec2(0.6f, 1.2f));
  EXPECT_EQ(settings.shape, ParticleEffect::Shape::cone);
  EXPECT_EQ(settings.space, ParticleEffect::Space::local);
  EXPECT_EQ(settings.blend, ParticleEffect::Blend::add);
  EXPECT_FALSE(settings.glows);
  EXPECT_FALSE(settings.loop);
  EXPECT_FALSE(effect.IsPlaying()) << "it waits to be played";
  EXPECT_GE(effect.Capacity(), 20 + 30) << "room for a burst and a second of its rate";

  // Each piece holds one mistake, beside the word that the error must contain: a range that runs
  // backwards, a life of nothing, a negative rate, an unknown shape, a spread or a pool beyond its
  // limit, and a misspelt attribute.
  for (const auto& [xml, fault] : {std::pair{R"(<particles life="1 0.5"/>)", "life"},
                                   {R"(<particles life="0"/>)", "life"},
                                   {R"(<particles rate="-1"/>)", "rate"},
                                   {R"(<particles shape="ring"/>)", "shape"},
                                   {R"(<particles spread="200"/>)", "spread"},
                                   {R"(<particles most="100000"/>)", "most"},
                                   {R"(<particles sped="2"/>)", "sped"}}) {
    EXPECT_THAT(DataErrorOf([&] { AddEffect(xml); }), testing::HasSubstr(fault)) << xml;
  }
}

TEST_F(Particles, ABurstAndARateAreBornAndFadeOutAfterAStop) {
  ParticleEffect& effect = AddEffect(R"(<particles rate="20" burst="10" life="0.5"/>)");
  EXPECT_EQ(effect.Living().size(), 10u) << "the burst, as it is shown";
  RunSeconds(0.25f);
  // The burst of 10 and 20 * 0.25 = 5 from the rate, none of them as old as 0.5 s yet. The margin
  // of one allows for where the frames fall.
  EXPECT_NEAR(static_cast<float>(effect.Living().size()), 15, 1);
  RunSeconds(1);
  // After 1.25 s the burst is long dead, and births balance deaths at 20 * 0.5 = 10.
  EXPECT_NEAR(static_cast<float>(effect.Living().size()), 10, 1) << "half a second's worth of the rate";

  effect.Stop();
  EXPECT_TRUE(effect.IsPlaying()) << "those alive go on";
  const ParticleEffect::Particle* const pool = effect.Living().data();
  RunSeconds(0.6f);
  EXPECT_TRUE(effect.Living().empty());
  EXPECT_FALSE(effect.IsPlaying());

  effect.Play();
  EXPECT_EQ(effect.Living().size(), 10u);
  EXPECT_EQ(effect.Living().data(), pool) << "the pool is never made anew";
  // Clear and Stop are opposites here: Clear removes the living and lets births go on, Stop ends
  // births and lets the living finish.
  effect.Clear();
  EXPECT_TRUE(effect.Living().empty());
  EXPECT_TRUE(effect.IsPlaying()) << "a clear does not stop it";
}

TEST_F(Particles, AnEffectThatDoesNotLoopStopsAfterItsDuration) {
  ParticleEffect& effect = AddEffect(R"(<particles rate="100" life="0.2" loop="false" duration="0.5"/>)");
  RunSeconds(0.4f);
  EXPECT_TRUE(effect.IsEmitting());
  // At 0.6 s the duration is over, but particles born near its end may live until about 0.7 s, so
  // emitting ends before playing does. The last check comes at 0.85 s.
  RunSeconds(0.2f);
  EXPECT_FALSE(effect.IsEmitting());
  RunSeconds(0.25f);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(Particles, TheSameObjectDrawsTheSameParticlesAndTheGameDrawsWhatItWould) {
  const auto positions = [&](std::string name, Vec3 place = Vec3(0)) {
    Object& object = NewObject(std::move(name));
    object.SetPosition(place);
    componentKinds.AddTo(object, ParseXml(R"(<particles rate="30" burst="5" speed="1 3" life="1 2"/>)"));
    ParticleEffect& effect = object.Require<ParticleEffect>();
    // Half a second is less than the shortest life of 1 s, so the list holds the whole burst and
    // all that the rate has added.
    RunSeconds(0.5f);
    std::vector<Vec3> found;
    for (const auto& particle : effect.Living()) found.push_back(particle.position - place);
    effect.object.Destroy();
    return found;
  };
  const auto first = positions("Sparkler");
  // Both sides give their first number, and they agree as long as nothing has drawn from the
  // game's generator since it was seeded with 1. This check draws one itself, so it cannot be
  // repeated further down.
  EXPECT_EQ(random.Int(0, 1 << 30), Random(1).Int(0, 1 << 30))
      << "the effect takes nothing from the game's chance";
  EXPECT_EQ(positions("Sparkler"), first);
  EXPECT_NE(positions("Fountain"), first);
  EXPECT_NE(positions("Sparkler", Vec3(1, 0, 0)), first) << "a copy that stands elsewhere";
}

TEST_F(Particles, NewBirthsTakeTheStartColourAndFallUnderGravity) {
  ParticleEffect& effect =
      AddEffect(R"(<particles rate="0" burst="1" life="10" speed="0" color="#ff0000" gravity="-2"/>)");
  effect.SetStartColor(Color{0, 0, 1});
  effect.Emit(1);
  ASSERT_EQ(effect.Living().size(), 2u);
  EXPECT_EQ(effect.Living()[0].color, (Color{1, 0, 0}));
  EXPECT_EQ(effect.Living()[1].color, (Color{0, 0, 1}));
  RunSeconds(1);
  EXPECT_NEAR(effect.Living()[0].position.y, -1, 0.05f) << "half of -2 times a second squared";
  // Works from the particle's own colour, so red stays at 1 though the effect's start colour is
  // now blue. Its age of 1 s in a life of 10 leaves an opacity of 1 - 0.1 = 0.9.
  const Color faded = effect.ColorOf(effect.Living()[0]);
  EXPECT_NEAR(faded.a, 0.9f, 0.01f) << "a tenth of its life toward its start colour at no opacity";
  EXPECT_NEAR(faded.r, 1, 0.01f);
}

TEST_F(Particles, AMovingObjectLeavesItsParticlesAlongItsWay) {
  ParticleEffect& dust = AddEffect(R"(<particles rate="0" per-metre="10" life="5" speed="0"/>)");
  // Thirty steps of 0.1 m, each worth one particle at ten to a metre. The rate is 0, so movement
  // alone gives birth to them.
  for (int i = 1; i <= 30; ++i) {
    dust.object.SetPosition({i * 0.1f, 0, 0});
    RunFrames();
  }
  EXPECT_NEAR(static_cast<float>(dust.Living().size()), 30, 1) << "ten to a metre over three metres";
  float least = 10, most = -10;
  for (const auto& particle : dust.Living()) {
    least = glm::min(least, particle.position.x);
    most = glm::max(most, particle.position.x);
  }
  EXPECT_LT(least, 0.3f);
  EXPECT_GT(most, 2.7f);
  // The object itself now stands at x = 3, so the bounds must reach back over what it has left
  // behind.
  EXPECT_TRUE(dust.WorldBounds().Contains({1.5f, 0, 0}));

  ParticleEffect& held = AddEffect(R"(<particles rate="0" burst="3" life="5" speed="0" space="local"/>)");
  held.object.SetPosition({0, 4, 0});
  RunFrames();
  for (const auto& particle : held.Living())
    EXPECT_THAT(held.WorldPosition(particle), IsNear(Vec3(0, 4, 0), 1e-4f));
}

TEST_F(Particles, NothingIsSimulatedWhileHidden) {
  ParticleEffect& effect = AddEffect(R"(<particles rate="10" burst="5" life="1"/>)");
  effect.object.SetActive(false);
  // Three times a life of 1 s: the five are still there because their ages stand still as well.
  RunSeconds(3);
  EXPECT_EQ(effect.Living().size(), 5u);
  EXPECT_TRUE(Scenery::Of(effect.object).particleEffects.empty());
}

class Trails : public StageTestBase {
 protected:
  // A point lasts 0.25 s, the first argument, which is 15 frames at sixty a second.
  Trail& trail = NewObject("Blade").Add<Trail>(0.25f, Vec2(0.1f, 0), kWhite, kWhite.WithAlpha(0));

  void Swing(int frames) {
    for (int i = 0; i < frames; ++i) {
      trail.object.SetPosition(trail.object.Position() + Vec3(0.05f, 0, 0));
      RunFrames();
    }
  }
};

TEST_F(Trails, ARibbonFollowsWhileItEmitsAndFadesOverItsTime) {
  Swing(10);
  EXPECT_EQ(trail.PointCount(), 10);
  Swing(30);
  EXPECT_NEAR(trail.PointCount(), 15, 1) << "a quarter of a second at sixty frames";
  int stretches = 0;
  trail.ForEachPoint([&](const Trail::Point& point) { stretches += point.startsStretch; });
  EXPECT_EQ(stretches, 1);

  trail.SetEmitting(false);
  Swing(16);
  EXPECT_EQ(trail.PointCount(), 0);
  trail.SetEmitting(true);
  // 3 + 5 + 3 = 11 frames is less than a point's life, so both swings are still there to be
  // counted.
  Swing(3);
  trail.SetEmitting(false);
  Swing(5);
  trail.SetEmitting(true);
  Swing(3);
  stretches = 0;
  trail.ForEachPoint([&](const Trail::Point& point) { stretches += point.startsStretch; });
  EXPECT_EQ(stretches, 2) << "a new swing is not joined to the last";
  trail.Clear();
  EXPECT_EQ(trail.PointCount(), 0);
}

class EffectDrawing : public WindowTestBase {
 protected:
  EffectDrawing() {
    camera.postProcessing = false;
    componentKinds.Define<ParticleEffect>("particles");
  }

  ParticleEffect& AddEffect(Object& parent, Vec3 position, std::string_view xml) {
    Object& object = parent.AddChild("Effect");
    // The place is set before the component is added, because the burst is born as the effect is
    // shown.
    object.SetPosition(position);
    componentKinds.AddTo(object, ParseXml(xml));
    return object.Require<ParticleEffect>();
  }

  Pixels Draw() {
    RunFrames();
    renderer.DrawWorlds();
    return window.ReadPixels();
  }

  Renderer renderer;
  Camera& camera = NewObject().Add<Camera>();
  static constexpr std::string_view kDot =
      R"(<particles rate="0" burst="1" life="100" speed="0" size="1" color="#ff0000"/>)";
};

TEST_F(EffectDrawing, ADotIsSoftAndRoundAndDrawnInOneCallPerEffect) {
  const Vec3 spot(0, 0, 4);
  AddEffect(stage.Root(), spot, kDot);
  const Pixels picture = Draw();
  const Vec2 center = *camera.Project(spot);
  const Vec2 edge = *camera.Project(spot + Vec3(0.3f, 0, 0));
  // 0.45 * sqrt(2) = 0.64 m from the centre: outside a disc of radius 0.5 m, yet inside the square
  // of 1 m that a particle of this size spans.
  const Vec2 corner = *camera.Project(spot + Vec3(0.45f, 0.45f, 0));
  EXPECT_GT(picture.ColorAt(center).r, 0.9f);
  EXPECT_LT(picture.ColorAt(edge).r, picture.ColorAt(center).r - 0.2f) << "it fades toward its rim";
  EXPECT_LT(picture.ColorAt(corner).r, 0.1f) << "it is not square";
  EXPECT_EQ(window.counts.calls, 1);

  ParticleEffect& many = AddEffect(stage.Root(), spot, R"(<particles rate="0" burst="200" life="100"/>)");
  Draw();
  EXPECT_EQ(window.counts.calls, 2) << "two hundred more in one call";
  many.object.SetPosition({0, 0, -10});
  RunFrames();
  Draw();
  EXPECT_EQ(window.counts.calls, 2) << "they have left with it, behind the camera: only the dot is drawn";
}

TEST_F(EffectDrawing, ACameraDrawsOnlyTheEffectsOfItsWorldThatAreShown) {
  Object& elsewhere = NewObject("Elsewhere");
  // The component gives this object a world of its own, so the effect below it is not the camera's
  // to draw, though it stands in the same spot.
  elsewhere.Add<World>();
  const Vec3 spot(0, 0, 4);
  ParticleEffect& other = AddEffect(elsewhere, spot, kDot);
  const auto red = [&] { return Draw().ColorAt(*camera.Project(spot)).r; };
  EXPECT_LT(red(), 0.2f) << "the other world's";
  EXPECT_EQ(window.counts.calls, 0);

  ParticleEffect& own = AddEffect(stage.Root(), spot, kDot);
  EXPECT_GT(red(), 0.9f);
  own.SetEnabled(false);
  EXPECT_LT(red(), 0.2f) << "hidden";
  other.Clear();
}

TEST_F(EffectDrawing, WhatHasJoinedTheWorldComesIntoViewWithoutAllocating) {
  // A dot and a short ribbon in view, which the driver needs once for each kind
  AddEffect(stage.Root(), {0, 0, 4}, kDot);
  Trail& first = NewObject("Blade").Add<Trail>(10.0f, Vec2(0.3f), Color{0, 1, 0}, Color{0, 1, 0});
  for (int i = 0; i < 3; ++i) {
    first.object.SetPosition({-1 + i * 0.1f, 0, 4});
    RunFrames();
  }
  Draw();
  EXPECT_EQ(window.counts.calls, 2);

  // Behind the camera: shown, but not seen
  AddEffect(stage.Root(), {1, 0, -4}, R"(<particles rate="0" burst="300" life="100"/>)");
  AddEffect(stage.Root(), {-1, 0, -4}, R"(<particles rate="0" burst="40" life="100"/>)");
  Trail& trail = NewObject("Blade").Add<Trail>(10.0f, Vec2(0.3f), Color{0, 1, 0}, Color{0, 1, 0});
  for (int i = 0; i < Trail::kMostPoints; ++i) {
    trail.SetEmitting(i % 3 != 0);  // in stretches, each with a gap before it
    trail.object.SetPosition({-1 + i * 0.03f, 0, -4});
    RunFrames();
  }
  Draw();
  EXPECT_EQ(window.counts.calls, 2);

  // Half a turn about the upright axis brings the two effects and the trail at z = -4 into view
  // and puts the first dot and ribbon behind.
  camera.object.SetRotation(glm::angleAxis(glm::pi<float>(), Vec3(0, 1, 0)));
  RunFrames();
  const CountedAllocations allocations;
  // Called directly rather than through Draw, whose frame and copy of the pixels would be counted
  // too.
  renderer.DrawWorlds();
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_EQ(window.counts.calls, 3) << "the three turned to";
}

TEST_F(EffectDrawing, ATrailIsARibbonAlongItsWay) {
  Trail& trail = NewObject("Blade").Add<Trail>(1.0f, Vec2(0.3f), Color{0, 1, 0}, Color{0, 1, 0});
  // 21 frames take 0.35 s of the 1 s that a point lasts, so the ribbon still reaches from x = -1
  // to 1.
  for (int i = 0; i <= 20; ++i) {
    trail.object.SetPosition({-1 + i * 0.1f, 0, 4});
    RunFrames();
  }
  const Pixels picture = Draw();
  EXPECT_GT(picture.ColorAt(*camera.Project({0, 0, 4})).g, 0.8f);
  EXPECT_GT(picture.ColorAt(*camera.Project({-0.8f, 0, 4})).g, 0.8f);
  EXPECT_LT(picture.ColorAt(*camera.Project({0, 0.3f, 4})).g, 0.1f) << "no wider than it is";
  EXPECT_EQ(window.counts.calls, 1);
}

}  // namespace
}  // namespace engine
