/*
 * Builds the engine's services as one bundle and drives them frame by frame. `Run` pumps window
 * events, then runs, draws, presents and waits out each frame, while `RunFrame` alone moves the
 * game on with no window. A request to quit is only noted, and is acted on as the last step of
 * `RunFrame`, after the store has been committed.
 */
#include "engine/app/application.h"

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "engine/animation/animations.h"
#include "engine/app/config.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/data/data_files.h"
#include "engine/data/palette.h"
#include "engine/input/input.h"
#include "engine/input/window_events.h"
#include "engine/model/models.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/display.h"
#include "engine/render/render_kinds.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/component_kinds.h"
#include "engine/scene/stage.h"
#include "engine/store/store.h"
#include "engine/text/fonts.h"
#include "engine/text/translation.h"
#include "engine/ui/interface.h"
#include "engine/ui/screens.h"
#include "engine/ui/touch_controls.h"
#include "engine/web/ad_card.h"
#include "engine/web/advertising.h"
#include "engine/web/remote_config.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

// Paces the loop when neither the game nor the display does, or it would spin as fast as it could.
constexpr int kRateWithoutRefresh = 60;

struct EngineKinds : ComponentKinds {
  EngineKinds() {
    DefinePhysicsKinds(*this);
    DefinePhysics2DKinds(*this);
    DefineRenderKinds(*this);
    DefineAudioKinds(*this);
    DefineAnimationKinds(*this);
    DefineNavigationKinds(*this);
    DefineTouchControlKinds(*this);
  }
};

// Counts from the frame's start, so the time spent working is part of the wait. At a rate of 60
// the frame ends 16,666 microseconds after it began, and one that took longer goes on at once.
void WaitOutFrame(Clock::time_point frameStart, const Window& window) {
  int rate = Time::Instance->targetFrameRate;
  if (rate <= 0 && !window.WaitsForRefresh()) rate = kRateWithoutRefresh;
  if (rate > 0) std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / rate));
}

}  // namespace

// Each may use those above it, up to its last moment. So the window outlives all that has been drawn.
struct Application::Services {
  explicit Services(const Launch& launch)
      : config(launch.configPath),
        store(launch.storePath.empty() ? Store() : Store(launch.storePath)),
        random(launch.seed),
        display(launch.size),
        audio(launch.onDevices ? AudioOutput::speakers : AudioOutput::none) {}

  Config config;
  Store store;
  Random random;
  Display display;
  // Both stay empty until `OpenWindow`, so frames can run without them.
  std::optional<Window> window;
  std::optional<Renderer> renderer;
  Audio audio;
  Input input{LoadData("tuning/input.xml")};

  Http http;
  // Reads `config` while the members are being built, so `config` must stay declared above it.
  RemoteConfig remoteConfig{config.remoteConfigAddress};
  Advertising advertising{ShowAdCard};

  Palette palette{LoadData("palette.xml")};
  Layers layers{LoadData("world/layers.xml")};
  Translations translations;
  Fonts fonts;
  EngineKinds kinds;
  Animations animations;
  Models models;
  Screens screens;
  Interface interface;
  Stage stage;
};

Application::Application(const Launch& launch)
    : launch(launch), services(std::make_unique<Services>(launch)) {}

// Defined here, where `Services` is complete, since `unique_ptr` cannot delete an incomplete type.
Application::~Application() = default;

void Application::RunFrame(float realSeconds) {
  Time::Instance->isSuspended = services->advertising.IsShowing();
  services->stage.RunFrame(realSeconds, [this] {
    services->input.BeginFrame(Time::Instance->RealDelta());
    services->interface.HandleInput();
    services->http.Poll();
    services->remoteConfig.Poll();
    services->advertising.Poll();
  });
  // Follows the stage, so that sounds are placed where this frame has left their sources and
  // listener.
  services->audio.Update(Time::Instance->RealDelta());
  services->store.Commit();
  // Once all is written again, a later close with writes pending is told anew.
  if (isToldOfUnsaved && services->store.IsWritten()) isToldOfUnsaved = false;
  // Clears the request as it reads it. A close that is refused needs another call of `Quit`,
  // rather than being tried again each frame.
  if (std::exchange(isQuitWanted, false)) QuitIfSaved();
}

// The flag is touched only when `Flush` fails. The first failure finds it false, sets it and
// reports; the next finds it true and quits with the writes still pending.
void Application::QuitIfSaved() {
  Store& store = services->store;
  if (store.Flush() || std::exchange(isToldOfUnsaved, true)) {
    hasQuit = true;
  } else {
    store.ReportUnsavedAtClose();
  }
}

void Application::OpenWindow() {
  if (services->window) return;
  services->window.emplace(launch.title, launch.onDevices ? Window::Kind::visible : Window::Kind::offscreen);
  services->renderer.emplace();
}

void Application::Draw() {
  OpenWindow();
  // A screen in the world may show what a camera sees.
  services->renderer->DrawPictures();
  // The surfaces come after the pictures that they may show, and before the view in which they
  // appear. The player's own interface goes on top, last.
  services->interface.DrawSurfaces();
  services->renderer->DrawScreen();
  services->interface.DrawScreen();
}

void Application::Run() {
  OpenWindow();
  Window& window = *services->window;
  WindowEvents events;
  Clock::time_point lastStart = Clock::now();
  while (!hasQuit) {
    // `Quit` only leaves a request, so this frame still runs, and may find that the store cannot
    // be saved and keep the game open.
    if (!events.Pump(services->input, window.Size(), window.PixelsPerPoint())) Quit();
    const Clock::time_point start = Clock::now();
    window.FollowDisplay();
    // Measures from the last frame's start to this one's, waiting included. With starts at 10.000
    // and 10.016 seconds the frame gets 0.016, and 10.016 is kept for the next.
    RunFrame(Duration(start - std::exchange(lastStart, start)).count());
    Draw();
    window.Present();
    WaitOutFrame(start, window);
  }
}

}  // namespace engine
