#pragma once

#include <cstdint>
#include <functional>
#include <list>

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

/// A routine or a delayed call that is under way.
struct Task : Tracked {
  bool IsOver() const;
  void End() { Expire(), ended = true; }

  Ref<Component> owner;
  Routine routine;
  std::function<void()> call;
  double due = 0;
  bool inRealTime = false;
  std::uint64_t scheduledInFrame = 0;
  int ownerTimesHidden = 0;  // a routine ends when its object's count moves on
  bool ended = false;
};

/// Lets its holder cancel a routine or a delayed call. It may be empty, or outlive what it stands for.
class Pending {
 public:
  Pending() = default;
  explicit Pending(Task& task) : task(task) {}

  bool IsPending() const { return task && !task->IsOver(); }
  void Cancel() {
    if (task) task->End();
  }

 private:
  Ref<Task> task;
};

/// Wakes routines and makes delayed calls, in the order in which they were scheduled.
class Scheduler : public Shared<Scheduler> {
 public:
  Pending StartRoutine(Component& owner, Routine routine);
  Pending CallAfter(Component& owner, float seconds, std::function<void()> call);

  void RunDue();
  /// Frees what has ended or has lost its owner.
  void Sweep();

 private:
  using Tasks = std::list<Task>;

  Tasks::iterator Add(Component& owner);
  void Schedule(Tasks::iterator task, const Routine::Wait& wait);
  void Run(Tasks::iterator task);

  Tasks waiting;
  Tasks running;
};

}  // namespace engine
