#include "engine/scene/scheduler.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must add up to a second, whichever way each was rounded.
constexpr double kTimeSlack = 1e-5;

// Enough for a busy scene's calls, so that the lists seldom grow.
constexpr std::size_t kUsualTasks = 256;

constexpr int kTakenOut = -1;

double NowFor(const Task& task) {
  return task.inRealTime ? Time::Instance->RealNow() : Time::Instance->Now();
}

}  // namespace

bool Task::IsOver() const {
  return ended || !owner || (routine && owner->object.TimesHidden() != ownerTimesHidden);
}

Pending::Pending(Scheduler& scheduler, int slot)
    : scheduler(scheduler), slot(slot), generation(scheduler.slots[slot].generation) {}

Task* Pending::Find() const {
  Scheduler* owner = scheduler.Get();
  if (!owner) return nullptr;
  Task& task = owner->slots[slot];
  return task.generation == generation ? &task : nullptr;
}

bool Pending::IsPending() const {
  const Task* task = Find();
  return task && !task->IsOver();
}

void Pending::Cancel() {
  if (Task* task = Find()) task->ended = true;
}

Scheduler::Scheduler() {
  freeSlots.reserve(kUsualTasks);
  waiting.reserve(kUsualTasks);
  ending.reserve(kUsualTasks);
}

Pending Scheduler::StartRoutine(Component& owner, Routine routine) {
  if (!owner.object.IsActiveInTree()) return {};
  const int slot = Add(owner);
  Task& task = slots[slot];
  task.routine = std::move(routine);
  task.ownerTimesHidden = owner.object.TimesHidden();
  Pending pending(*this, slot);
  Run(slot);
  return pending;
}

Pending Scheduler::CallAfter(Component& owner, float seconds, Call call) {
  const int slot = Add(owner);
  slots[slot].call = std::move(call);
  Schedule(slot, Seconds(seconds));
  return Pending(*this, slot);
}

void Scheduler::RunDue() {
  // What is scheduled meanwhile joins the end of the list, where this frame's tasks begin.
  const std::uint64_t frame = Time::Instance->Frame();
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    const int slot = waiting[i];
    if (slot == kTakenOut) continue;
    const Task& task = slots[slot];
    if (task.scheduledInFrame >= frame) break;
    if (task.IsOver() || task.due > NowFor(task) + kTimeSlack) continue;
    waiting[i] = kTakenOut;
    Run(slot);
  }
  Sweep();
}

void Scheduler::Sweep() {
  // Freeing a task ends what it holds, which may schedule more: the list is put in order first.
  std::erase_if(waiting, [this](int slot) {
    if (slot == kTakenOut) return true;
    if (!slots[slot].IsOver()) return false;
    ending.push_back(slot);
    return true;
  });
  for (std::size_t i = 0; i < ending.size(); ++i) Free(ending[i]);
  ending.clear();
}

int Scheduler::Add(Component& owner) {
  int slot;
  if (freeSlots.empty()) {
    slot = static_cast<int>(slots.size());
    slots.emplace_back();
  } else {
    slot = freeSlots.back();
    freeSlots.pop_back();
  }
  slots[slot].owner = owner;
  return slot;
}

void Scheduler::Schedule(int slot, const Routine::Wait& wait) {
  Task& task = slots[slot];
  task.inRealTime = wait.inRealTime;
  task.due = NowFor(task) + wait.seconds;
  task.scheduledInFrame = Time::Instance->Frame();
  waiting.push_back(slot);
}

void Scheduler::Run(int slot) {
  Task& task = slots[slot];
  if (!task.routine) {
    task.ended = true;
    task.call();
  } else if (const Routine::Wait* wait = task.routine.Resume()) {
    return Schedule(slot, *wait);
  }
  Free(slot);
}

void Scheduler::Free(int slot) {
  Task& task = slots[slot];
  // What the task holds ends once the slot is free, since its ending may schedule another.
  const Routine routine = std::move(task.routine);
  const Call call = std::move(task.call);
  task = {.generation = task.generation + 1};
  freeSlots.push_back(slot);
}

}  // namespace engine
