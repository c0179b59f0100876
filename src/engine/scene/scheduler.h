#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/call.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;
class Scheduler;

/// A routine or a delayed call that is under way, in one of the scheduler's slots.
struct Task {
  bool IsOver() const;

  Ref<Component> owner;
  Routine routine;
  Call call;
  double due = 0;
  bool inRealTime = false;
  std::uint64_t scheduledInFrame = 0;
  int ownerTimesHidden = 0;  // a routine ends when its object's count moves on
  bool ended = false;
  /// Moves on each time the slot is freed, so that what was said of its last task never reaches the next.
  std::uint64_t generation = 0;
};

/// Lets its holder cancel a routine or a delayed call. It may be empty, or outlive what it stands for.
class Pending {
 public:
  Pending() = default;

  bool IsPending() const;
  void Cancel();

 private:
  friend Scheduler;
  Pending(Scheduler& scheduler, int slot);

  Task* Find() const;

  Ref<Scheduler> scheduler;
  int slot = -1;
  std::uint64_t generation = 0;
};

/// Wakes routines and makes delayed calls, in the order in which they were scheduled. Their slots are used
/// again once they are over, so that a frame's calls make no allocation.
class Scheduler : public Tracked, public Shared<Scheduler> {
 public:
  Scheduler();
  /// What its tasks hold ends with them, and a `Pending` that is used meanwhile finds nothing.
  ~Scheduler() { Expire(); }

  Pending StartRoutine(Component& owner, Routine routine);
  Pending CallAfter(Component& owner, float seconds, Call call);

  void RunDue();
  /// Frees what has ended or has lost its owner.
  void Sweep();

 private:
  friend Pending;

  int Add(Component& owner);
  void Schedule(int slot, const Routine::Wait& wait);
  void Run(int slot);
  void Free(int slot);

  std::deque<Task> slots;  // which stay where they are as more are added
  std::vector<int> freeSlots;
  std::vector<int> waiting;  // in the order of their scheduling; -1 where one has been taken out to run
  std::vector<int> ending;
};

}  // namespace engine
