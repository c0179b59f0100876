#include "engine/scene/scheduler.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must add up to a second, whichever way each was rounded.
constexpr double kTimeSlack = 1e-5;

double NowFor(const Task& task) {
  return task.inRealTime ? Time::Instance->RealNow() : Time::Instance->Now();
}

}  // namespace

bool Task::IsOver() const {
  return ended || !owner || (routine && owner->object.TimesHidden() != ownerTimesHidden);
}

Pending Scheduler::StartRoutine(Component& owner, Routine routine) {
  if (!owner.object.IsActiveInTree()) return {};
  const auto task = Add(owner);
  Pending pending(*task);
  task->routine = std::move(routine);
  task->ownerTimesHidden = owner.object.TimesHidden();
  Run(task);
  return pending;
}

Pending Scheduler::CallAfter(Component& owner, float seconds, std::function<void()> call) {
  const auto task = Add(owner);
  task->call = std::move(call);
  Schedule(task, Seconds(seconds));
  return Pending(*task);
}

void Scheduler::RunDue() {
  // What is scheduled meanwhile joins the end of the list, where this frame's tasks begin.
  const std::uint64_t frame = Time::Instance->Frame();
  for (auto next = waiting.begin(); next != waiting.end() && next->scheduledInFrame < frame;) {
    const auto task = next++;
    if (task->IsOver() || task->due > NowFor(*task) + kTimeSlack) continue;
    running.splice(running.end(), waiting, task);
    Run(task);
  }
  Sweep();
}

void Scheduler::Sweep() {
  waiting.remove_if([](const Task& task) { return task.IsOver(); });
}

Scheduler::Tasks::iterator Scheduler::Add(Component& owner) {
  const auto task = running.emplace(running.end());
  task->owner = owner;
  return task;
}

void Scheduler::Schedule(Tasks::iterator task, const Routine::Wait& wait) {
  task->inRealTime = wait.inRealTime;
  task->due = NowFor(*task) + wait.seconds;
  task->scheduledInFrame = Time::Instance->Frame();
  waiting.splice(waiting.end(), running, task);
}

void Scheduler::Run(Tasks::iterator task) {
  if (!task->routine) {
    task->End();
    task->call();
  } else if (const Routine::Wait* wait = task->routine.Resume()) {
    return Schedule(task, *wait);
  }
  running.erase(task);
}

}  // namespace engine
