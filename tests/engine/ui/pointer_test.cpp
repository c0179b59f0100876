#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/surface.h"
#include "tests/engine/ui/interface_test_base.h"

namespace engine {
namespace {

class Recorder : public Component, public PointerListener {
 public:
  Recorder(Object& object, std::string& heard) : Component(object), heard(heard) {}

  bool takesDrags = false;
  Pointer last;

 private:
  void OnPointerEnter(const Pointer& pointer) override { Note("enter", pointer); }
  void OnPointerExit(const Pointer& pointer) override { Note("exit", pointer); }
  void OnPointerDown(const Pointer& pointer) override { Note("down", pointer); }
  void OnPointerUp(const Pointer& pointer) override { Note("up", pointer); }
  void OnPointerClick(const Pointer& pointer) override { Note("click", pointer); }
  bool OnDrag(const Pointer& pointer) override { return last = pointer, takesDrags; }

  void Note(std::string_view event, const Pointer& pointer) {
    heard += fmt::format("{}:{} ", object.name, event);
    last = pointer;
  }

  std::string& heard;
};

class Pointers : public InterfaceTestBase {
 protected:
  Recorder& Listen(std::string_view id) { return Find<Object>(id).Add<Recorder>(heard); }
  std::string Heard() { return std::exchange(heard, ""); }

  std::string heard;
};

TEST_F(Pointers, ATouchGoesToTheTopmostBoxThatTakesIt) {
  const std::pair<const char*, bool> cases[] = {
      {"<stack fill='red'/>", true},
      {"<stack blocks='true'/>", false},
      {"<stack blocks='true' opacity='0'/>", true},
      {"<stack blocks='true' hidden='true'/>", true},
      {"<button disabled='true'/>", false},
      {"<stack anchor='top' size='9'><stack anchor='center' size='2000' blocks='true'/></stack>", false},
      {"<stack anchor='top' size='9' clip='true'><stack anchor='center' size='2000' blocks='true'/></stack>",
       true},
  };
  for (const auto& [cover, reaches] : cases) {
    Object& screen = Show(fmt::format("<stack id='a' size='100'/>{}", cover));
    Listen("a");
    EXPECT_EQ(PixelToTouch(Find("a")).has_value(), reaches) << cover;
    Tap("a");
    EXPECT_EQ(Heard(), reaches ? "a:enter a:down a:up a:click a:exit " : "") << cover;
    screen.SetActive(false);
  }
}

TEST_F(Pointers, CanvasesLieInTheirOrderAndBoxesAreTouchedWhereTheyAreShown) {
  Show("<stack id='over' size='200 20'/>", 5);
  Listen("over");
  Find<Object>("over").SetLocalPose({{300, 0, 0}, Euler({0, 0, 90})});
  Show("<stack id='under'/>");
  Listen("under");
  display.size = {2560, 1440};
  Tap(Vec2(940, 450) * 2.0f);
  EXPECT_THAT(Heard(), testing::HasSubstr("over:click"));
  Tap(Vec2(1030, 360) * 2.0f);
  EXPECT_THAT(Heard(), testing::HasSubstr("under:click"));
}

TEST_F(Pointers, EachFingerStaysWithWhatItCameDownOn) {
  Show("<row align='stretch'><stack id='a' grow='1'/><stack id='b' grow='1'/></row>");
  Recorder& left = Listen("a");
  left.takesDrags = true;
  Listen("b");
  Touch(Phase::down, {100, 100}, 1);
  Touch(Phase::down, {900, 100}, 2);
  Touch(Phase::move, {1000, 150}, 1);
  EXPECT_EQ(left.last.travel, Vec2(900, 50));
  Touch(Phase::up, {900, 100}, 2);
  Touch(Phase::up, {100, 100}, 1);
  EXPECT_EQ(Heard(), "a:enter a:down b:enter b:down a:exit b:up b:click b:exit a:up ");
}

TEST_F(Pointers, ADragThatIsNotWantedGoesUpAndEndsTheClick) {
  Show("<stack id='outer'><stack id='inner'/></stack>");
  Listen("outer").takesDrags = true;
  Listen("inner");
  Drag({100, 100}, {5, 0});
  EXPECT_EQ(Heard(), "outer:enter inner:enter inner:down inner:up inner:click outer:exit inner:exit ");
  Drag({100, 100}, {50, 0});
  EXPECT_EQ(Heard(),
            "outer:enter inner:enter inner:down inner:up outer:down inner:exit outer:up outer:exit ");
}

TEST_F(Pointers, WhatIsHiddenUnderAFingerIsLetGoAndWhatIsDestroyedIsForgotten) {
  Show("<stack id='a'/><button id='b' anchor='top-left' label='Go'/>");
  Listen("a");
  Touch(Phase::down, {500, 500});
  Find<Object>("a").SetActive(false);
  Touch(Phase::up, {500, 500});
  EXPECT_EQ(Heard(), "a:enter a:down a:up a:exit ");

  const Ref<Object> screen = root;
  Find<Button>("b").clicked.Listen([&] { screen->SetActive(false), screen->Destroy(); });
  Touch(Phase::down, {20, 20}, 2);
  Tap("b");
  Touch(Phase::up, {20, 20}, 2);
  EXPECT_FALSE(screen);
}

TEST_F(Pointers, TheRestingMouseFollowsWhatMovesUnderIt) {
  Show("<stack id='a' size='100' pointer='move'/>");
  Listen("a");
  Touch(Phase::hover, Middle("a"), kMouseFinger);
  EXPECT_EQ(display.pointerImage, PointerImage::move);
  Find("a").SetOffset({200, 0});
  Step();
  EXPECT_EQ(Heard(), "a:enter a:exit ");
  EXPECT_EQ(display.pointerImage, PointerImage::arrow);
}

TEST_F(Pointers, ASurfaceIsTouchedThroughTheCameraFromItsFront) {
  NewObject().Add<Camera>();
  Object& monitor = NewObject();
  monitor.SetPose({{0.1f, 0, 0.6f}, Euler({0, 200, 0})});
  Surface& surface = NewObject().Add<Surface>(Vec2(800, 600), Vec2(0.4f, 0.3f));
  surface.object.AttachTo(monitor);
  root = &screens.Get(ParseXml("<stack id='a' anchor='top-left' size='100'/>")).Copy(surface.object);
  const Recorder& recorder = Listen("a");
  const Vec2 pixel = *surface.ToPixel({30, 40});
  EXPECT_TRUE(pixel.x < 640 && pixel.y < 360);

  Tap(pixel);
  EXPECT_EQ(Heard(), "");
  surface.touchable = true;
  Tap(pixel);
  EXPECT_THAT(Heard(), testing::HasSubstr("a:click"));
  EXPECT_THAT(recorder.last.position, IsNear(Vec2(30, 40), 0.5f));
  monitor.SetRotation({});
  EXPECT_FALSE(PixelToTouch(Find("a")));
  EXPECT_THAT(ListShown(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
