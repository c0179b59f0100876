#include "tests/engine/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool isCounting = false;
thread_local int allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  if (isCounting) ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// Libraries (the software graphics driver among them) allocate with the nothrow
// form and free with the plain one, so both must come from the same heap.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (isCounting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace engine {

CountedAllocations::CountedAllocations() {
  allocations = 0;
  isCounting = true;
}

CountedAllocations::~CountedAllocations() { isCounting = false; }

int CountedAllocations::Count() const { return allocations; }

}  // namespace engine
