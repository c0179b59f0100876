#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>
#include <numeric>

#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game.h"

namespace {

thread_local std::size_t allocationCount = 0;

}  // namespace

// AddressSanitizer has its own, which check more than these would.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace playtest {
namespace {

using engine::Application;
using engine::Renderer;

// The first draws compile shaders and upload meshes.
constexpr int kWarmUpFrames = 3;

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
  double totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct Totals {
  void AddFrame(Game& game) {
    const std::size_t allocationsBefore = allocationCount;
    sim += Milliseconds([&] { game.RunFrames(); });
    draw += Milliseconds([] { Application::Instance->Draw(), Renderer::Instance->Finish(); });
    allocations += static_cast<double>(allocationCount - allocationsBefore);
    const engine::DrawCounts& counts = engine::Window::Instance->counts;
    draws = std::max<long>(draws, counts.calls);
    triangles = std::max<long>(triangles, counts.triangles);
    floor += Milliseconds([] { Renderer::Instance->DrawFloor(), Renderer::Instance->Finish(); });
  }

  double sim = 0, draw = 0, floor = 0, allocations = 0;
  long draws = 0, triangles = 0;  // of the busiest frame
};

}  // namespace

void Measure(Game& game, Arguments& arguments) {
  const int frames = static_cast<int>(arguments.TakeNumber("FRAMES"));
  if (frames < 1) throw Failure("FRAMES must be 1 or more");
  // The budget is for the game's own memory, to which a software driver would add the card's.
  const double megabytes = ResidentMegabytes();

  Totals warmUp, totals;
  for (int i = 0; i < kWarmUpFrames; ++i) warmUp.AddFrame(game);
  for (int i = 0; i < frames; ++i) totals.AddFrame(game);
  game.Print(
      "sim_ms={:.3f} draw_ms={:.2f} floor_ms={:.2f} draws={} triangles={} allocations={:.2f} rss_mb={:.0f}",
      totals.sim / frames, totals.draw / frames, totals.floor / frames, totals.draws, totals.triangles,
      totals.allocations / frames, megabytes);
}

}  // namespace playtest
