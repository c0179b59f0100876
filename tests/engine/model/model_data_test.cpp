/*
 * Copies each known model, hidden, under the stage's root and expects no data error, once the
 * layers, fonts, component kinds and the like are set up.
 */
#include "engine/animation/animations.h"
#include "engine/audio/audio_source.h"
#include "engine/model/models.h"
#include "engine/physics/physics.h"
#include "engine/render/render_kinds.h"
#include "engine/text/fonts.h"
#include "engine/text/translation.h"
#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

using ModelData = StageTestBase;

TEST_F(ModelData, EveryModelCompilesAndCanBeCopied) {
  const Layers gameLayers(LoadData("world/layers.xml"));
  Translations translations;
  Fonts fonts;
  Animations animations;
  Models models;
  for (const auto define : {DefineRenderKinds, DefinePhysicsKinds, DefineAudioKinds, DefineAnimationKinds})
    define(componentKinds);

  ASSERT_FALSE(models.Names().empty());
  // A failed expectation does not end the loop, so one run names each model that fails.
  for (const std::string& name : models.Names())
    EXPECT_EQ(DataErrorOf([&] { models.Get(name).CopyHidden(stage.Root()); }), "") << name;
}

}  // namespace
}  // namespace engine
