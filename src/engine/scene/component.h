#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scheduler.h"

namespace engine {

class Object;

/// A piece of behaviour on an object. `Object::Add` makes it, and it lives as long as its object.
///
/// The constructor may look at the object's own tree, so fields can find their parts:
/// `Text& priceTxt = Find<Text>("priceTxt");`. Other managers are there from `OnCreate` on.
class Component : public Tracked {
 public:
  explicit Component(Object& object) : object(object) {}
  virtual ~Component();

  /// A disabled component is hidden on its own: it gets no frames, but its routines go on.
  void SetEnabled(bool value);
  bool IsEnabled() const { return enabled; }
  /// Whether it is enabled and its object is active.
  bool IsShown() const { return shown; }

  /// Brings a component that rests back into its every-frame steps, from the next one on.
  void Wake();
  bool IsResting() const { return resting; }

  /// Runs the routine up to its first wait. It ends when the object is hidden, and does not start on one.
  Pending StartRoutine(Routine routine);

  /// Makes a call after some game time, even if the object is hidden by then.
  Pending CallAfter(float seconds, Call call);
  template <class Self>
  Pending CallAfter(float seconds, void (Self::*method)()) {
    return CallAfter(seconds, [self = static_cast<Self*>(this), method] { (self->*method)(); });
  }

  Object& object;

 protected:
  using NextFrame = engine::NextFrame;
  using RealSeconds = engine::RealSeconds;
  using Seconds = engine::Seconds;

  /// The object of that name in this one's tree, or its component of that type. It must be there.
  template <class T = Object>
  T& Find(std::string_view name) const;

  /// Lets a component that has come to rest leave the animation step, and join it again.
  void SetAnimating(bool value);
  /// Takes a component whose every frame would change nothing out of all its steps at once, until it is woken
  /// or shown again. Its routines and delayed calls go on.
  void Rest() { resting = true; }

  /// For a component that, told of a move, reads where its object stands in the world before it acts on it,
  /// as one that draws or collides does when it next draws or steps. Until that place is read, further moves
  /// of what carries it need not tell it again, and a move passes by all below it that are told the same.
  void HearMovesUntilPlaceIsRead();

 private:
  friend class Object;
  friend class Stage;

  enum Step { fixedStep, frameStep, animationStep, lateStep, kStepCount };

  /// When its object is first active.
  virtual void OnCreate() {}
  virtual void OnShow() {}
  /// Once, before its first frame, and after everything that was loaded with it has been created.
  virtual void Start() {}
  // A step that is not overridden signs off at its first call, and costs nothing from then on.
  virtual void FixedUpdate(float /*dt*/) { unused.set(fixedStep); }
  virtual void Update(float /*dt*/) { unused.set(frameStep); }
  virtual void Animate(float /*dt*/) { unused.set(animationStep); }
  virtual void LateUpdate(float /*dt*/) { unused.set(lateStep); }
  virtual void OnHide() {}
  virtual void OnDestroy() {}

  /// While shown: the object or one above it has moved, turned or been scaled. One that is not overridden
  /// signs off at its first call.
  virtual void OnMoved();
  /// While shown: the object or one above it has a new parent, layer or place among its siblings.
  virtual void OnRearranged() {}

  void CreateIfActive();
  void RefreshShown();

  bool enabled = true;
  bool created = false;
  bool shown = false;
  bool started = false;
  bool hearsEveryMove = true;
  bool resting = false;
  /// Its place in the steps' lists: kept while it rests, so that it wakes where it was, and 0 to join at the
  /// end.
  std::uint64_t order = 0;
  std::bitset<kStepCount> listed;
  std::bitset<kStepCount> unused;
};

}  // namespace engine
