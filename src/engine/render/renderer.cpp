/*
 * Draws the cameras' views, first into their own textures and then on the screen. For each camera,
 * Prepare fills the shared lighting and sight, and Draw runs the passes over them in a fixed
 * order. Because the next Prepare overwrites that shared state, the two calls must stay paired,
 * camera by camera. The screen's camera draws straight to the screen when it can, and otherwise
 * through a draft that is stretched or given effects.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl/state.h"
#include "engine/render/passes/passes.h"
#include "engine/render/passes/quality.h"
#include "engine/render/passes/sun_shadows.h"
#include "engine/render/window.h"

namespace engine {
namespace {

constexpr Color kBackdrop{0.07f, 0.063f, 0.086f};

/// The screen's camera keeps its world's shadows about itself. Another one borrows them if it stands near.
const SunShadows* ShadowsFor(const Camera& camera, Scenery& scenery, Passes& passes) {
  const Lighting& lighting = passes.lighting;
  if (CurrentQuality().shadowSize == 0 || !lighting.atmosphere.castsShadows) return nullptr;
  if (camera.orthographicHeight > 0) return nullptr;
  const Camera* onScreen = Camera::OnScreen();
  auto& shadows = scenery.shadows;
  // This also happens for a camera that only borrows, which then goes without shadows until the
  // map is made again.
  if (shadows && !shadows->SuitsQuality()) shadows.reset();
  // Only a camera in the same world as the screen's is held to borrowing, and it gets the map as
  // last updated. A camera in another world falls through and updates that world's own shadows.
  if (onScreen && onScreen != &camera && &Scenery::Of(onScreen->object) == &scenery) {
    return shadows && shadows->Covers(camera.object.Position()) ? shadows.get() : nullptr;
  }
  if (!shadows) shadows = std::make_shared<SunShadows>();
  shadows->Update(scenery, camera, lighting, passes.silhouettes);
  return shadows.get();
}

/// Settles what a camera sees and how that is lit.
void Prepare(const Camera& camera, Passes& passes) {
  Scenery& scenery = Scenery::Of(camera.object);
  // The order matters: boxes are brought up to date first, sight is gathered with the lighting,
  // and ShadowsFor reads the atmosphere in that lighting.
  scenery.Refresh();
  passes.lighting.Gather(scenery, camera);
  passes.sight.Gather(scenery, camera, passes.lighting);
  passes.lighting.shadows = ShadowsFor(camera, scenery, passes);
}

View Draw(const Camera& camera, const gl::Target& target, Passes& passes) {
  const Lighting& lighting = passes.lighting;
  Sight& sight = passes.sight;
  View view(camera.object.GetPose(), camera.ProjectionMatrix(), target);
  view.graded = camera.postProcessing && Display::Instance->postProcessing;
  view.Begin(kBackdrop);

  // Overlay solids go first, into the nearest slice of depth, so the world's pixels behind them
  // fail the depth test. The overlay's translucent parts wait until the end, since they blend over
  // the finished world.
  view.UseDepths(View::Depths::overlay);
  passes.surfaces.DrawSolid(sight.overlay, view, lighting);
  view.UseDepths(View::Depths::world);
  passes.surfaces.DrawSolid(sight.world, view, lighting);
  // After the solids, so that the sky need only fill what they left open, and before whatever
  // blends over it.
  if (lighting.atmosphere.hasSky) passes.sky.Draw(view, lighting.atmosphere);
  passes.contactShades.Draw(sight.shaded, view);
  passes.surfaces.DrawTranslucent(sight.world, view, lighting);
  passes.sparks.Draw(Scenery::Of(camera.object), camera, view, lighting);
  view.UseDepths(View::Depths::between);
  passes.silhouettes.DrawOutlines(Scenery::Of(camera.object), camera.layers, view);
  view.UseDepths(View::Depths::overlay);
  passes.surfaces.DrawTranslucent(sight.overlay, view, lighting);
  view.UseDepths(View::Depths::all);
  gl::ResetState();
  return view;
}

/// How many pixels the world is drawn with, before it is stretched over the screen.
glm::ivec2 DrawnSize(glm::ivec2 screen) {
  const Display& display = *Display::Instance;
  const bool isChosen = display.fullscreen && display.wantedResolution.y > 0;
  const float height =
      static_cast<float>(isChosen ? glm::min(display.wantedResolution.y, screen.y) : screen.y);
  // On a 2560 by 1440 screen with a wanted height of 1080 and a quality resolution of 0.75, the
  // factor is 1080 / 1440 * 0.75 = 0.5625, which gives 1440 by 810. Neither side falls below one
  // pixel.
  return glm::max(glm::round(Vec2(screen) * (height / screen.y * CurrentQuality().resolution)), 1.0f);
}

void DrawOnScreen(const Camera& camera, Passes& passes) {
  Prepare(camera, passes);
  const Display& display = *Display::Instance;
  const gl::Target screen = gl::Target::Screen();
  // Nothing may blur the text on a screen that the player is reading.
  const bool isReading = passes.sight.facesScreen;
  const glm::ivec2 size = isReading ? screen.size : DrawnSize(screen.size);
  const bool hasEffects =
      camera.postProcessing && display.postProcessing && (display.bloom || display.motionBlur) && !isReading;
  // With the size unchanged and nothing to do afterwards, the draft and its extra copy are saved.
  if (size == screen.size && !hasEffects && !display.antialiasing) {
    Draw(camera, screen, passes);
    return;
  }

  const View view = Draw(camera, passes.draft.Begin(size, display.antialiasing), passes);
  passes.draft.Finish();
  if (hasEffects) {
    passes.effects.Apply(passes.draft.Image(), view, screen);
  } else {
    passes.effects.Stretch(passes.draft.Image(), screen);
  }
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Passes& Renderer::GetPasses() {
  // Made at the first use rather than with the renderer, so constructing a Renderer creates no
  // passes.
  if (!passes) passes = std::make_unique<Passes>();
  return *passes;
}

void Renderer::DrawPictures() {
  Window::Instance->counts = {};
  gl::ResetState();
  for (Camera* camera : Camera::AllShown()) {
    if (!camera->target) continue;
    // The exchange stands first so that a request is used up even by a camera that draws every
    // frame; otherwise it would linger and cause one more draw after that setting is turned off.
    if (!std::exchange(camera->pictureRequested, false) && !camera->drawsEveryFrame) continue;
    Prepare(*camera, GetPasses());
    Draw(*camera, camera->target->BeginDrawing(true), GetPasses());
  }
}

void Renderer::DrawScreen() {
  gl::ResetState();
  // Without a camera on screen, the code below still binds and clears the screen, so that the
  // interface has a clean ground to be painted on.
  if (const Camera* camera = Camera::OnScreen()) return DrawOnScreen(*camera, GetPasses());
  gl::Target::Screen().Bind();
  glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::DrawFloor() {
  gl::ResetState();
  Texture& picture = GetPasses().floorPicture;
  picture.Resize(Window::Instance->Size());
  GetPasses().effects.Stretch(picture, gl::Target::Screen());
}

void Renderer::Finish() { glFinish(); }

}  // namespace engine
