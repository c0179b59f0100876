/*
 * Resumes the innermost awaited routine first; an outer one goes on only once the one it awaits
 * has ended.
 */
#include "engine/scene/routine.h"

namespace engine {

const Routine::Wait* Routine::Resume() {
  promise_type& promise = handle.promise();
  do {
    if (promise.awaited) {
      if (const Wait* wait = promise.awaited->Resume()) return wait;
      promise.awaited = nullptr;
    }
    handle.resume();
  } while (promise.awaited);
  return handle.done() ? nullptr : &promise.wait;
}

}  // namespace engine
