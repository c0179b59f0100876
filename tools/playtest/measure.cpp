#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <numeric>
#include <span>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/stage.h"
#include "engine/store/store.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game.h"

namespace {

thread_local std::size_t allocationCount = 0;

/// Where the graphics driver's code lies. A software driver compiles shaders in the middle of a frame,
/// which is its own work and not the game's, so what it allocates is left out of the count.
struct CodeSpan {
  std::uintptr_t begin = 0, end = 0;
};
std::array<CodeSpan, 64> driverCode;
std::size_t driverSpans = 0;

bool IsDriver(std::string_view library) {
  constexpr std::string_view kDriverNames[] = {"libGL", "libEGL", "LLVM", "/dri/", "gallium", "mesa"};
  return std::ranges::any_of(kDriverNames,
                             [&](std::string_view name) { return library.find(name) != library.npos; });
}

[[maybe_unused]] bool IsIn(std::span<const CodeSpan> code, const void* caller) {
  const auto address = reinterpret_cast<std::uintptr_t>(caller);
  return std::ranges::any_of(
      code, [&](const CodeSpan& span) { return span.begin <= address && address < span.end; });
}

/// While a frame is drawn. The driver's strings and lists allocate through the standard library's code,
/// which may lie in the game's own file, so then the callers further up tell whose the allocation is. Only
/// then: looking up the callers of each of the game's own allocations would add to the times measured.
thread_local bool drawing = false;

[[maybe_unused]] bool IsCalledByDriver(const void* caller) {
  const std::span<const CodeSpan> driver(driverCode.data(), driverSpans);
  if (IsIn(driver, caller)) return true;
  if (!drawing) return false;
  drawing = false;  // backtrace may allocate
  std::array<void*, 8> callers;
  const int depth = backtrace(callers.data(), static_cast<int>(callers.size()));
  drawing = true;
  return std::any_of(callers.begin(), callers.begin() + depth,
                     [&](void* above) { return IsIn(driver, above); });
}

void FindDriverCode() {
  std::array<void*, 1> warmUp;
  backtrace(warmUp.data(), 1);  // its first call loads the unwinder, which allocates
  driverSpans = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (!info->dlpi_name || !IsDriver(info->dlpi_name)) return 0;
        for (int i = 0; i < info->dlpi_phnum && driverSpans < driverCode.size(); ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
          const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
          driverCode[driverSpans++] = {begin, begin + segment.p_memsz};
        }
        return 0;
      },
      nullptr);
}

/// With PLAYTEST_ALLOCATIONS=trace, a measure also tells where its allocations come from: the callers of each
/// are kept in a fixed table, since the tracing must not allocate itself, and the busiest are printed after
/// it.
struct CallerTrace {
  std::array<void*, 24> callers{};
  int depth = 0;
  std::size_t count = 0;
};
std::array<CallerTrace, 256> callerTraces;
std::size_t callerTraceCount = 0, untracedAllocations = 0;
thread_local bool tracingAllocations = false;

[[maybe_unused]] void TraceAllocation() {
  tracingAllocations = false;  // what backtrace itself allocates is not the game's
  CallerTrace trace;
  trace.depth = backtrace(trace.callers.data(), static_cast<int>(trace.callers.size()));
  const auto known =
      std::find_if(callerTraces.begin(), callerTraces.begin() + callerTraceCount,
                   [&](auto& other) { return other.depth == trace.depth && other.callers == trace.callers; });
  if (known != callerTraces.begin() + callerTraceCount) {
    ++known->count;
  } else if (callerTraceCount < callerTraces.size()) {
    trace.count = 1;
    callerTraces[callerTraceCount++] = trace;
  } else {
    ++untracedAllocations;
  }
  tracingAllocations = true;
}

bool TracesAllocations() {
  const char* setting = std::getenv("PLAYTEST_ALLOCATIONS");
  return setting && std::string_view(setting) == "trace";
}

/// Names each caller with addr2line, from its library and the offset within it.
void PrintCaller(void* caller) {
  Dl_info info{};
  if (!dladdr(caller, &info) || !info.dli_fname) return void(std::printf("    %p\n", caller));
  // A return address points past its call; one byte back is within it.
  const auto offset =
      reinterpret_cast<std::uintptr_t>(caller) - reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
  char command[1024];
  std::snprintf(command, sizeof command, "addr2line -C -f -i -p -e '%s' 0x%zx", info.dli_fname,
                static_cast<std::size_t>(offset));
  if (FILE* names = popen(command, "r")) {
    char line[1024];
    while (std::fgets(line, sizeof line, names)) std::printf("    %s", line);
    pclose(names);
  }
}

void PrintAllocationTraces(int frames) {
  std::sort(callerTraces.begin(), callerTraces.begin() + callerTraceCount,
            [](auto& a, auto& b) { return a.count > b.count; });
  for (std::size_t i = 0; i < callerTraceCount; ++i) {
    const CallerTrace& trace = callerTraces[i];
    std::printf("%zu allocations (%.2f a frame) from:\n", trace.count,
                static_cast<double>(trace.count) / frames);
    for (int depth = 1; depth < trace.depth; ++depth) PrintCaller(trace.callers[depth]);
  }
  if (untracedAllocations) std::printf("%zu more allocations from other places\n", untracedAllocations);
  std::fflush(stdout);
  callerTraceCount = untracedAllocations = 0;
}

}  // namespace

// AddressSanitizer has its own, which check more than these would.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (!IsCalledByDriver(__builtin_return_address(0))) {
    ++allocationCount;
    if (tracingAllocations) TraceAllocation();
  }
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
    const double frameSim = Milliseconds([&] { game.RunFrames(); });
    sim += frameSim;
    longestSim = std::max(longestSim, frameSim);
    drawing = true;
    draw += Milliseconds([] { Application::Instance->Draw(), Renderer::Instance->Finish(); });
    drawing = false;
    allocations += static_cast<double>(allocationCount - allocationsBefore);
    const engine::DrawCounts& counts = engine::Window::Instance->counts;
    draws = std::max<long>(draws, counts.calls);
    triangles = std::max<long>(triangles, counts.triangles);
    floor += Milliseconds([] { Renderer::Instance->DrawFloor(), Renderer::Instance->Finish(); });
  }

  double sim = 0, longestSim = 0, draw = 0, floor = 0, allocations = 0;
  long draws = 0, triangles = 0;  // of the busiest frame
};

constexpr double kMegabyte = 1 << 20;

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer's allocator keeps its own books, and leaves the C library's empty.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

/// What the heap holds in use.
std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();  // from the arenas, and mapped alone
  return heap.uordblks + heap.hblkhd;
#endif
}

std::size_t CountObjects(const engine::Object& object) {
  std::size_t count = 1;
  for (const auto& child : object.Children()) count += CountObjects(*child);
  return count;
}

/// The file's size, with what its journal holds that is not in the file yet.
double FileKilobytes(const std::string& path) {
  double bytes = 0;
  for (const char* ending : {"", "-wal"}) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(path + ending, missing);
    if (!missing) bytes += static_cast<double>(size);
  }
  return bytes / 1024;
}

}  // namespace

void Measure(Game& game, Arguments& arguments) {
  const int frames = static_cast<int>(arguments.TakeNumber("FRAMES"));
  if (frames < 1) throw Failure("FRAMES must be 1 or more");
  // The budget is for the game's own memory, to which a software driver would add the card's.
  const double megabytes = ResidentMegabytes();

  Totals warmUp, totals;
  for (int i = 0; i < kWarmUpFrames; ++i) warmUp.AddFrame(game);
  FindDriverCode();  // which the first drawing loads
  const bool tracing = TracesAllocations();
  tracingAllocations = tracing;
  for (int i = 0; i < frames; ++i) totals.AddFrame(game);
  tracingAllocations = false;
  game.Print(
      "sim_ms={:.3f} longest_sim_ms={:.2f} draw_ms={:.2f} floor_ms={:.2f} draws={} triangles={} "
      "allocations={:.2f} rss_mb={:.0f}",
      totals.sim / frames, totals.longestSim, totals.draw / frames, totals.floor / frames, totals.draws,
      totals.triangles, totals.allocations / frames, megabytes);
  if (tracing) PrintAllocationTraces(frames);
}

void Memory(Game& game, Arguments&) {
  engine::Stage& stage = *engine::Stage::Instance;
  std::size_t keys = 0;
  engine::Store::Instance->ForEach([&](std::string_view, const engine::Store::Value&) { ++keys; });
  game.Print("rss_mb={:.1f} heap_mb={:.2f} objects={} store_keys={} store_kb={:.0f}", ResidentMegabytes(),
             static_cast<double>(HeapBytes()) / kMegabyte,
             CountObjects(stage.Root()) + CountObjects(stage.Lasting()), keys,
             FileKilobytes(game.StorePath()));
}

}  // namespace playtest
