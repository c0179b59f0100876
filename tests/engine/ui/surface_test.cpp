#include "engine/ui/surface.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/paint/painter.h"
#include "tests/engine/allocations.h"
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

TEST_F(SurfaceTest, APanelShownForTheFirstTimePaintsWithoutGrowingTheDrawLists) {
  // Square and round boxes in turn, each over the one before, so that each takes a batch of its own.
  std::string boxes;
  for (int i = 0; i < 150; ++i) {
    boxes +=
        fmt::format("<stack size='{}' fill='red' radius='{}'><text>{}</text></stack>", 300 - i, i % 2 * 8, i);
  }
  // What is under it has their glyphs, which are on the painter's sheet from then on.
  Show(fmt::format("<text>0123456789</text><stack id='panel' hidden='true'>{}</stack>", boxes));
  auto& canvas = root->Require<Canvas>();
  const auto paint = [&] {
    painter.Begin(Display::Instance->size, 1);
    canvas.PaintAll(painter);
  };
  paint();
  painter.End();
  Find("panel").object.SetActive(true);
  Step();
  window.counts = {};
  {
    const CountedAllocations allocations;
    paint();
    EXPECT_EQ(allocations.Count(), 0);
  }
  painter.End();  // where the driver takes what it needs for the new calls
  EXPECT_GT(window.counts.calls, 150);
}

}  // namespace
}  // namespace engine
