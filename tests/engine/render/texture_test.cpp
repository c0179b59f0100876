/*
 * Checks on a four by four texture that patches sent before its first binding are kept and that a
 * paint function waits for that binding.
 */
#include "engine/render/texture.h"

#include "tests/engine/render/window_test_base.h"

namespace engine {
namespace {

using Textures = WindowTestBase;

TEST_F(Textures, PatchesArriveBeforeAndAfterTheFirstUse) {
  const Pixels dot{{1, 1}, {255, 255, 255, 255}};
  Texture texture(glm::ivec2(4, 4));
  texture.Update({1, 0}, dot);
  texture.Bind();
  texture.Update({2, 3}, dot);
  texture.Update({0, 1}, dot);

  const Pixels read = texture.ReadPixels();
  for (glm::ivec2 point : {glm::ivec2(1, 0), {2, 3}, {0, 1}}) EXPECT_EQ(read.ColorAt(point), kWhite);
  // A pixel that no patch has touched reads as clear, not as leftover memory.
  EXPECT_EQ(read.ColorAt({1, 3}), kClear);
}

TEST_F(Textures, APainterRunsOnceAndNotBeforeItIsNeeded) {
  int painted = 0;
  Texture texture({4, 4}, [&](Texture&) { ++painted; });
  EXPECT_EQ(painted, 0);
  texture.Bind();
  texture.Bind();
  EXPECT_EQ(painted, 1);
}

}  // namespace
}  // namespace engine
