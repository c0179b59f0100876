#include "engine/ui/surface.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/paint/painter.h"
#include "tests/engine/ui/interface_test_base.h"

namespace engine {
namespace {

class SurfaceTest : public InterfaceTestBase {
 protected:
  /// Where it is, square to the view of the eye, which looks along +Z, as a name tag is.
  const Texture* PaintedAt(Vec3 place) {
    tag.SetPosition(place);
    tag.SetRotation(LookRotation(-kForward));
    RunFrames();
    surface.Refresh(painter);
    const auto& material = tag.Find<MeshRenderer>("Glass").material;
    return material ? material->picture.get() : nullptr;
  }

  Window window{"Test", Window::Kind::offscreen};
  Painter painter;
  Camera& camera = NewObject("eye").Add<Camera>();
  Object& tag = NewObject("tag");
  Surface& surface = tag.Add<Surface>(Vec2(320, 72), Vec2(0.4f, 0.09f));
};

TEST_F(SurfaceTest, ItGetsItsTextureAsItJoinsOutOfViewAndComingIntoViewFromThereMakesNoOther) {
  const Texture* joined = PaintedAt({0, 0, -3});  // behind the eye
  ASSERT_TRUE(joined);
  for (const Vec3& inView : {Vec3(0, 0, 3), Vec3(1.5f, 0.8f, 2.4f)}) EXPECT_EQ(PaintedAt(inView), joined);
  EXPECT_NE(PaintedAt({0, 0, 0.5f}), joined) << "much nearer, it is painted finer";
}

}  // namespace
}  // namespace engine
