#pragma once

namespace engine {

/// Counts what the program's own code takes from the heap on this thread while it lives.
class CountedAllocations {
 public:
  CountedAllocations();
  ~CountedAllocations();
  CountedAllocations(const CountedAllocations&) = delete;
  CountedAllocations& operator=(const CountedAllocations&) = delete;

  int Count() const;
};

}  // namespace engine
