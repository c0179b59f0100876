/*
 * Opens an SDL window with an OpenGL ES 3.0 context and keeps it in step with the shared
 * `Display`, which must exist first. The constructor starts the video system, then makes the
 * window, then the context, and its failures go through Fail. After that, each Present swaps the
 * buffers and calls FollowDisplay, which carries wishes from the `Display` to the window and the
 * resulting size back.
 */
#include "engine/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/render/display.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestSize{480, 270};

constexpr std::pair<SDL_GLattr, int> kContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
    {SDL_GL_DOUBLEBUFFER, 1},
};

}  // namespace

Window::Window(const std::string& title, Kind kind) : kind(kind) {
  // Hints outlast a window, so the driver chosen for an earlier offscreen one is dropped here.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (kind == Kind::offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves SIGINT and SIGTERM to the program, where SDL would turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
  // With no display SDL falls back to a driver that shows nothing, where a player would wait for ever.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    // SDL reported no failure here, so the reason that Fail quotes is set by hand.
    SDL_SetError("neither X11 nor Wayland answers");
    Fail("cannot open the display");
  }

  // SDL applies these to windows and contexts made afterwards, so they come before both.
  for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);
  const glm::ivec2 size = Display::Instance->size;
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("cannot open a window for OpenGL ES 3.0");
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("the graphics driver offers no OpenGL ES 3.0");
  glDisable(GL_DITHER);

  // An offscreen window takes the `Display`'s size once and writes nothing back to it.
  if (kind == Kind::offscreen) return;
  SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  // The driver may refuse to wait for the refresh, and SDL returns 0 only when it agrees.
  waitsForRefresh = SDL_GL_SetSwapInterval(1) == 0;
  ListResolutions();
  FollowDisplay();
}

Window::~Window() { Close(); }

void ShowFailure(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Window::Fail(std::string_view what) {
  // The message is put together before Close, whose SDL calls could replace the error. Close is
  // called by hand because a constructor that throws does not run its own destructor.
  const std::string message = fmt::format("{} ({})", what, SDL_GetError());
  Close();
  throw GraphicsError(message);
}

// This also runs on a window that is only partly opened, hence the checks. The context goes before
// its window, and the video system last.
void Window::Close() {
  if (cursor) SDL_FreeCursor(std::exchange(cursor, nullptr));
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ListResolutions() const {
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return;
  const glm::ivec2 largest(desktop.w, desktop.h);
  auto& resolutions = Display::Instance->resolutions;
  // Keeps the sizes that fit the desktop both ways, and moves the desktop's own to the end. On
  // 1920 by 1080, a size of 1280 by 720 stays, 2560 by 1080 goes, and 1920 by 1080 is listed once.
  std::erase_if(resolutions,
                [&](glm::ivec2 size) { return size == largest || glm::min(size, largest) != size; });
  resolutions.push_back(largest);
}

void Window::FollowDisplay() {
  if (kind == Kind::offscreen) return;
  Display& display = *Display::Instance;
  if (std::exchange(fullscreen, display.fullscreen) != fullscreen) {
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  // Only a new wish resizes it, so that the player can still drag its edges.
  const glm::ivec2 wanted = display.wantedResolution;
  // In fullscreen the wish is not recorded as applied, so it takes effect on the return to a
  // window. A width of 0 is recorded but resizes nothing.
  if (!fullscreen && std::exchange(appliedResolution, wanted) != wanted && wanted.x > 0) {
    // Wishes are in pixels and SDL takes points: at 2 pixels per point, 1920 by 1080 becomes 960
    // by 540.
    const glm::ivec2 points = glm::round(Vec2(wanted) / PixelsPerPoint());
    SDL_SetWindowSize(window, points.x, points.y);
  }
  display.size = Size();
  if (std::exchange(pointerImage, display.pointerImage) != pointerImage) ShowPointer(pointerImage);
}

void Window::ShowPointer(PointerImage image) {
  // The image's value is the index here, so this table must keep the order of `PointerImage`.
  constexpr SDL_SystemCursor kCursors[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                           SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_IBEAM};
  SDL_Cursor* before = std::exchange(cursor, SDL_CreateSystemCursor(kCursors[static_cast<int>(image)]));
  SDL_SetCursor(cursor);
  // The old cursor is freed only after the new one has taken its place.
  SDL_FreeCursor(before);
}

void Window::Present() {
  SDL_GL_SwapWindow(window);
  FollowDisplay();
}

Pixels Window::ReadPixels() const {
  Pixels pixels = Pixels::Blank(Size());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  // OpenGL gives the bottom row first, so rows are swapped in pairs. With 5 rows, 0 changes with 4
  // and 1 with 3, while 2 stays.
  for (int y = 0; y < pixels.size.y / 2; ++y) {
    std::swap_ranges(pixels.At({0, y}), pixels.At({0, y + 1}), pixels.At({0, pixels.size.y - 1 - y}));
  }
  // Opacity is each pixel's fourth byte. It is made solid, whatever drawing left in it.
  for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 255;
  return pixels;
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  // At least 1 each way, so a window without area still gives a usable size.
  return glm::max(size, 1);
}

float Window::PixelsPerPoint() const {
  int width = 1;
  SDL_GetWindowSize(window, &width, nullptr);
  return static_cast<float>(Size().x) / static_cast<float>(std::max(width, 1));
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded to the end. Once it is gone, what its globals hold is reported as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
