/*
 * Draws small scenes of cubes, lamps, rooms and a sun into an offscreen window and checks them by
 * the colours at chosen points and by the window's counts of calls and triangles. Draw runs a
 * frame, draws the worlds and reads the picture, so a change made to the scene shows in the next
 * call, and Seen projects a point through the camera to find its pixel. Tests of light and shadow
 * mainly compare pictures of one scene with something switched or moved. Post-processing is off
 * unless a test turns it on.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/sun_shadows.h"
#include "engine/render/studio.h"
#include "tests/engine/allocations.h"
#include "tests/engine/render/window_test_base.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

/// A grey cube one metre across. A picture stands upright on the face toward -Z.
std::shared_ptr<const Mesh> MakeCube() {
  auto mesh = std::make_shared<Mesh>();
  // Each face has four vertices of its own, so that its normal is not shared: 24 vertices and 6 *
  // 2 = 12 triangles, the number behind the triangle counts below.
  for (Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // The upper and lower faces need another direction for up, as the cross product of parallel
    // vectors is zero.
    const Vec3 up = normal.y == 0 ? kUp : kForward;
    const Vec3 right = glm::cross(normal, up);
    const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      const Vec3 position = normal * 0.5f + right * (uv.x - 0.5f) + up * (0.5f - uv.y);
      mesh->vertices.push_back({position, normal, uv, {160, 160, 160, 255}});
      mesh->bounds.Include(position);
    }
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh->solid.push_back(first + corner);
  }
  return mesh;
}

class Drawing : public WindowTestBase {
 protected:
  Drawing() { camera.postProcessing = false; }

  template <class T, class... Args>
  T& AddAt(Vec3 position, Args&&... args) {
    Object& object = NewObject();
    object.SetPosition(position);
    return object.Add<T>(std::forward<Args>(args)...);
  }

  MeshRenderer& AddBox(Vec3 center, Vec3 size = Vec3(1)) {
    auto& box = AddAt<MeshRenderer>(center, cube);
    box.object.SetLocalScale(size);
    return box;
  }

  MeshRenderer& AddGlowingBox(Color color, Vec3 center, Vec3 size = Vec3(1)) {
    MeshRenderer& box = AddBox(center, size);
    box.material = Material{.color = color, .glow = 1};
    return box;
  }

  /// A floor under a sun that shines that way, seen from above and behind.
  Sun& AddOutdoors(Vec3 sunward) {
    // The top of the floor lies at y = -0.5 + 0.5 = 0, the height of the ground points that the
    // tests look at.
    AddBox({0, -0.5f, 0}, {40, 1, 40});
    Sun& sun = NewObject().Add<Sun>();
    sun.object.LookAt(-sunward);
    camera.object.SetPosition({0, 6, -6});
    camera.object.LookAt({0, 0, 0});
    return sun;
  }

  Pixels Draw() {
    RunFrames();
    renderer.DrawWorlds();
    return window.ReadPixels();
  }
  Color Seen(Vec3 point) { return Draw().ColorAt(*camera.Project(point)); }

  Renderer renderer;
  std::shared_ptr<const Mesh> cube = MakeCube();
  Camera& camera = NewObject().Add<Camera>();
};

TEST_F(Drawing, AShadowFollowsItsCasterAsItMovesRestsAndGoes) {
  AddOutdoors({0, 1, 0.1f});
  const Vec3 left(-2, 0, 0), right(2, 0, 0);
  const float sunlit = Seen(left).r;
  const auto shaded = [&] { return std::pair(Seen(left).r < sunlit * 0.8f, Seen(right).r < sunlit * 0.8f); };

  Object& caster = AddBox(left + kUp * 3.0f).object;
  EXPECT_EQ(shaded(), std::pair(true, false));
  caster.SetPosition(right + kUp * 3.0f);
  EXPECT_EQ(shaded(), std::pair(false, true));
  RunSeconds(10);
  EXPECT_EQ(shaded(), std::pair(false, true));
  EXPECT_EQ(window.counts.calls, 2) << "the boxes and the sky: shadows at rest are not drawn again";
  caster.Destroy();
  EXPECT_EQ(shaded(), std::pair(false, false));
}

TEST_F(Drawing, ShadowsFollowTheSunOverAFewFramesAndALeapAtOnce) {
  Sun& sun = AddOutdoors({0, 1, 0.1f});
  // Far more at rest than one frame should draw, out of the view.
  for (int i = 0; i < 900; ++i) AddBox({i % 30 - 15.0f, 0.25f, -8.0f - i / 30 * 0.5f}, Vec3(0.5f));
  AddBox({-2, 1.5f, 0});
  // Under the box, and where the box's shadow falls once the sun has gone down toward +X.
  const auto shaded = [&](Vec3 origin = Vec3(0)) {
    // One picture serves the three points, so they show the same state of a shadow that is still
    // changing. With the sun toward (1, 1, 0) the box 1.5 m up casts its shadow 1.5 m toward -X,
    // to x = -3.5.
    const Pixels picture = Draw();
    const auto r = [&](Vec3 point) { return picture.ColorAt(*camera.Project(origin + point)).r; };
    const float sunlit = r({2, 0, 0});
    return std::pair(r({-2, 0, 0}) < sunlit * 0.8f, r({-3.5f, 0, 0}) < sunlit * 0.8f);
  };
  EXPECT_EQ(shaded(), std::pair(true, false));
  RunFrames(10);
  EXPECT_EQ(shaded(), std::pair(true, false));
  // The triangles of the view alone, as shadows at rest are not drawn; what later frames have
  // beyond it went into shadows.
  const int lookingOnly = window.counts.triangles;

  // A step on the sun's way.
  sun.object.LookAt(-Vec3(0.006f, 1, 0.1f));
  const SunShadows& shadows = *Scenery::Of(camera.object).shadows;
  int frames = 0;
  // At least one frame is drawn before IsAiming is asked, and kMostShares bounds the loop. The
  // limit of 900 * 12 / 2 = 5400 triangles is half of the resting boxes, so the work has to be
  // spread.
  do {
    Draw();
    EXPECT_LT(window.counts.triangles - lookingOnly, 900 * 12 / 2) << "frame " << frames;
  } while (++frames < SunShadows::kMostShares && shadows.IsAiming());
  EXPECT_FALSE(shadows.IsAiming());
  EXPECT_GE(frames, 2) << "it was drawn in one frame";

  // A leap of the sun, as over a night, and of the camera.
  sun.object.LookAt(-Vec3(1, 1, 0));
  EXPECT_EQ(shaded(), std::pair(false, true));
  AddBox({60, -0.5f, 0}, {40, 1, 40});
  AddBox({58, 1.5f, 0});
  camera.object.SetPosition({60, 6, -6});
  camera.object.LookAt({60, 0, 0});
  EXPECT_EQ(shaded({60, 0, 0}), std::pair(false, true));
}

TEST_F(Drawing, ALampLightsOnlyTheSpaceThatItIsIn) {
  // A sun that shines upward makes it night. The rooms meet at x = 0 with no wall between them,
  // and the third spot lies outside both, so the lamp's light is held back by the Room volumes
  // alone.
  AddOutdoors(-kUp);
  AddAt<Room>({-2, 1.5f, 0}, Vec3(4, 3, 4));
  AddAt<Room>({2, 1.5f, 0}, Vec3(4, 3, 4));
  const Vec3 spots[] = {{-1, 0, -1}, {1, 0, -1}, {0, 0, -3}};
  for (Quality quality : {Quality::low, Quality::medium}) {
    display.quality = quality;
    for (Vec3 lampSpot : spots) {
      auto& lamp = AddAt<Light>(lampSpot + kUp);
      for (Vec3 spot : spots) {
        lamp.intensity = 0;
        const float unlit = Seen(spot).r;
        lamp.intensity = 1;
        // Compares two truths: the spot must brighten if it is the lamp's own, and must not if it
        // is another.
        EXPECT_EQ(Seen(spot).r > unlit + 0.02f, spot == lampSpot);
      }
      lamp.object.Destroy();
    }
  }
}

TEST_F(Drawing, AStreetLampShinesWithinItsConeAndOnlyAtNight) {
  AddOutdoors({0, 1, 0.1f});
  auto& lamp = AddAt<Light>({0, 2, 0});
  // The beam points down at 45 degrees toward +X, so the spot at x = -2 lies 90 degrees off its
  // axis, well outside the cone.
  lamp.object.LookAt({2, 0, 0});
  lamp.cone = 50;
  lamp.onlyAtNight = true;
  const auto lightsOneSide = [&] { return Seen({2, 0, 0}).r > Seen({-2, 0, 0}).r + 0.05f; };
  EXPECT_FALSE(lightsOneSide());
  stage.Root().GetBelow<Sun>()->object.LookAt(kUp);
  EXPECT_TRUE(lightsOneSide());
}

TEST_F(Drawing, AFlashFirstLitInTheMiddleOfAFrameAllocatesNothing) {
  AddOutdoors({0, 1, 0.1f});
  AddAt<Light>({-1, 1, 0});
  std::vector<Object*> flashes;
  for (int i = 0; i < 3; ++i) {
    Object& flash = NewObject("flash");
    flash.SetPosition({i - 1.0f, 0.5f, 1});
    flash.SetActive(false);
    flash.Add<Light>().color = kRed;
    flashes.push_back(&flash);
  }
  const float unlit = Seen({0, 0, 1}).r;
  RunFrames();
  {
    const CountedAllocations allocations;
    // No frame is run between this and the drawing, so the renderer meets the lights without
    // warning.
    for (Object* flash : flashes) flash->SetActive(true);
    renderer.DrawWorlds();
    EXPECT_EQ(allocations.Count(), 0);
  }
  EXPECT_GT(window.ReadPixels().ColorAt(*camera.Project({0, 0, 1})).r, unlit + 0.05f) << "and it lights";
}

/// The light of the whole picture, from 0 for black to 1 for white.
float Brightness(const Pixels& picture) {
  float sum = 0;
  // Every fourth byte is opacity and is left out, so three quarters of the bytes are summed: a
  // white pixel gives 765 / (3 * 255) = 1.
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) sum += i % 4 == 3 ? 0 : picture.rgba[i];
  return sum / (picture.rgba.size() * 3 / 4 * 255.0f);
}

TEST_F(Drawing, ARoomAtNightIsLitByItsLampsAndByDayByTheDaylight) {
  Sun& sun = AddOutdoors({0.3f, 1, 0.2f});
  AddAt<Room>({0, 1.5f, 0}, Vec3(8, 3, 8));
  AddBox({0, 3.05f, 0}, {8.4f, 0.1f, 8.4f});
  for (float side : {-1.0f, 1.0f}) {
    AddBox({side * 4.05f, 1.5f, 0}, {0.1f, 3, 8.4f});
    AddBox({0, 1.5f, side * 4.05f}, {8.4f, 3, 0.1f});
  }
  auto& daylight = AddAt<Light>({0, 2.4f, 0});
  daylight.range = 7;
  daylight.onlyByDay = true;
  auto& lamp = AddAt<Light>({-2.5f, 1.5f, 2.5f});
  lamp.range = 4;
  camera.object.SetPosition({2.5f, 1.6f, -3});
  camera.object.LookAt({-1, 0.5f, 2});
  // Beyond the lamp's reach, in the far corner.
  const Vec3 corner(3.4f, 0, 3.4f);
  const auto seen = [&](bool isLampOn) {
    lamp.SetEnabled(isLampOn);
    const Pixels picture = Draw();
    return std::pair(Brightness(picture), picture.ColorAt(*camera.Project(corner)).r);
  };

  const auto [dayOn, dayCornerOn] = seen(true);
  const auto [dayOff, dayCornerOff] = seen(false);
  EXPECT_LT(dayOn, dayOff * 1.15f) << "by day a lamp adds little";
  EXPECT_NEAR(dayCornerOn, dayCornerOff, 0.01f) << "and nothing beyond its reach";

  sun.object.LookAt(Vec3(0.3f, 1, 0.2f));
  const auto [nightOn, nightCornerOn] = seen(true);
  const auto [nightOff, nightCornerOff] = seen(false);
  EXPECT_LT(nightOff, dayOff * 0.45f) << "without its lamp a room is dark at night";
  EXPECT_GT(nightOff, 0.04f) << "but not black";
  EXPECT_GT(nightOn, nightOff * 1.3f) << "and its lamp lights it";
  EXPECT_GT(nightCornerOn, nightCornerOff + 0.03f) << "to the corners, by way of the walls";
}

TEST_F(Drawing, WhatIsHeldShowsThroughAWallAndKeepsItsOwnDepth) {
  AddGlowingBox(kRed, {0, 0, 2}, {9, 9, 0.1f});
  AddGlowingBox(kGreen, {0, 0, 4}).object.SetLayer("Other");
  // Stands behind the green box, so that the overlay could show white if it ignored depth among
  // its own.
  AddGlowingBox(kWhite, {0, 0, 6}).object.SetLayer("Other");
  EXPECT_EQ(Seen(kForward), kRed);
  camera.overlayLayers = LayerMask::Of({"Other"});
  EXPECT_EQ(Seen(kForward), kGreen);
}

TEST_F(Drawing, CopiesShareACallAndWhatCannotBeSeenIsLeftOut) {
  // Boxes at z = 5 to 54 that share one mesh and so one call. Each box after them is left out for
  // one reason: behind the camera, too small at its distance, beyond its own range, a detail when
  // details have no reach, or inactive.
  for (int i = 0; i < 50; ++i) AddBox({0, 0, 5 + i});
  AddBox({0, 0, -5});
  AddBox({0, 0, 100}, Vec3(0.05f));
  AddBox({0, 0, 20}).range = 10;
  AddBox({0, 0, 3}).isDetail = true;
  AddBox({0, 0, 3}).object.SetActive(false);
  display.detailReach = 0;
  Draw();
  EXPECT_EQ(window.counts.calls, 1);
  EXPECT_EQ(window.counts.triangles, 50 * 12);
}

TEST_F(Drawing, NothingBeyondACamerasFarPlaneIsDrawn) {
  camera.farPlane = 50;
  AddBox({0, 0, 5});
  AddBox({0, 0, 49});
  AddBox({0, 0, 52});
  AddBox({0, 0, 120}, Vec3(20));
  Draw();
  EXPECT_EQ(window.counts.calls, 1);
  EXPECT_EQ(window.counts.triangles, 2 * 12) << "a webcam's short sight saves the town beyond it";
}

TEST_F(Drawing, WhatIsSeenSmallIsDrawnWithItsSimplerMesh) {
  auto twice = std::make_shared<Mesh>(*cube);
  // Loops over the cube's list, not the copy's, which grows meanwhile. The mesh ends with 24
  // triangles and its simpler one has 12, so the count tells which was drawn.
  for (const std::uint32_t corner : cube->solid) twice->solid.push_back(corner);
  twice->simpler.push_back({cube, 0.05f});
  AddAt<MeshRenderer>({0, 0, 2}, twice);
  AddAt<MeshRenderer>({0, 0, 20}, twice);
  Draw();
  EXPECT_EQ(window.counts.calls, 2);
  EXPECT_EQ(window.counts.triangles, 24 + 12);
}

TEST_F(Drawing, WhatJoinsTheSceneIsOnTheCardWithItsSimplerMeshesBeforeItIsSeen) {
  auto twice = std::make_shared<Mesh>(*cube);
  twice->simpler.push_back({cube, 0.05f});
  AddAt<MeshRenderer>({0, 0, -5}, twice);  // behind the camera
  Object& lid = NewObject("lid");
  lid.SetActive(false);
  auto blink = std::make_shared<Mesh>(*cube);
  lid.Add<MeshRenderer>(blink);
  Draw();
  EXPECT_EQ(window.counts.calls, 0);
  EXPECT_TRUE(twice->buffers);
  EXPECT_TRUE(cube->buffers) << "so that coming nearer or going farther uploads nothing";
  EXPECT_TRUE(blink->buffers) << "a part that shows later uploads nothing then";
}

TEST_F(Drawing, APoolKeptHiddenIsOnTheCardBeforeItsFirstCopyShows) {
  auto twice = std::make_shared<Mesh>(*cube);
  twice->simpler.push_back({cube, 0.05f});
  Object& pool = NewObject();
  Object& copy = pool.AddChild("copy", false);
  copy.Add<MeshRenderer>(twice);
  Draw();
  EXPECT_TRUE(twice->buffers);
  EXPECT_TRUE(cube->buffers);
}

TEST_F(Drawing, ACameraDrawsItsTargetUprightAndOnlyWhenAsked) {
  MeshRenderer& box = AddGlowingBox(kRed, {-1, 1, 4});
  camera.target = std::make_shared<Texture>(glm::ivec2(64, 48));
  camera.drawsEveryFrame = false;
  const auto seen = [&] {
    Draw();
    return camera.target->ReadPixels().ColorAt(*camera.Project(box.object.Position()));
  };
  // A height of 0 gives perspective and 4 a parallel view, and both must agree.
  for (float height : {0.0f, 4.0f}) {
    camera.orthographicHeight = height;
    box.material->color = kRed;
    camera.RequestPicture();
    EXPECT_EQ(seen(), kRed);
    box.material->color = kGreen;
    EXPECT_EQ(seen(), kRed);
    const Ray ray = camera.RayThrough(*camera.Project({-1, 1, 4}));
    // Follows the ray until z = 4. The point lies off centre both ways, so a mirrored or upturned
    // picture would miss it.
    EXPECT_THAT(ray.At(4 / ray.direction.z), IsNear(Vec3(-1, 1, 4), 0.001f));
  }
}

TEST_F(Drawing, AScreenThatFillsTheViewIsExactWhateverTheSettings) {
  Pixels picture = Pixels::Blank(display.size);
  for (std::size_t i = 0; i < picture.rgba.size(); ++i)
    picture.rgba[i] = i % 4 == 3 ? 255 : Scramble(i) % 256;
  // The box's near face lies at 1.5 - 0.5 = 1 m, where the view is 2 * tan(half the angle) high,
  // so the picture falls pixel on pixel.
  const float height = 2 * std::tan(glm::radians(camera.fieldOfView / 2));
  AddBox({0, 0, 1.5f}, {height * 16 / 9, height, 1}).material =
      Material{.glow = 1, .picture = std::make_shared<Texture>(picture)};
  NewObject().Add<Sun>();
  camera.postProcessing = display.bloom = display.motionBlur = display.antialiasing = true;
  display.quality = Quality::low;

  const Pixels drawn = Draw();
  int worst = 0;
  for (std::size_t i = 0; i < drawn.rgba.size(); ++i)
    worst = std::max(worst, std::abs(drawn.rgba[i] - picture.rgba[i]));
  EXPECT_LE(worst, 1);
}

TEST_F(Drawing, AGhostIsSeenThroughAndAnOutlineSurroundsItsObject) {
  AddGlowingBox(kRed, {0, 0, 9}, {30, 30, 1});
  Object& ghost = AddGlowingBox(kGreen.WithAlpha(0.5f), {0, 0, 3.5f}).object;
  // The ghost's near face is at z = 3 and ends at x = 0.5, so this point is 1 cm beside it, where
  // an outline shows and the ghost does not.
  const Vec3 beside(0.51f, 0, 3);
  auto& outline = ghost.Add<Outline>();
  EXPECT_EQ(Seen(beside), kRed);
  outline.SetEnabled(true);
  EXPECT_EQ(Seen(beside), kWhite);
  EXPECT_THAT(Seen(kForward), IsColor(Color(0.5f, 0.5f, 0), 0.01f));
}

TEST_F(Drawing, TheStudioFramesASubjectOfAnySizeOnAClearGround) {
  for (float size : {0.02f, 30.0f}) {
    const Pixels picture =
        StudioPicture({{cube, ComposeMatrix({5, 0, 0}, Quat(), Vec3(size))}}, {64, 64})->ReadPixels();
    // The outermost pixel is clear while those at 12 and 52 are covered, so the subject fills at
    // least 40 of the 64 pixels whatever its size.
    EXPECT_EQ(picture.ColorAt({0, 32}), kClear);
    EXPECT_EQ(picture.ColorAt({12, 32}).a, 1);
    EXPECT_EQ(picture.ColorAt({52, 32}).a, 1);
  }
}

}  // namespace
}  // namespace engine
