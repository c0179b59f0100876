/*
 * Events call their listeners in the order of adding, and a listener tied to an owner falls silent
 * when the owner goes. One added during a raise waits for the next raise. A Ref, in turn, must
 * notice that its target is gone.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Listener : Tracked {
  void Hear(int value) { sum += value; }
  void Count() { ++calls; }

  int sum = 0;
  int calls = 0;
};

TEST(Event, CallsMethodsWithOrWithoutItsArguments) {
  Event<int> event;
  Listener listener;
  event.Listen(listener, &Listener::Hear);
  event.Listen(listener, &Listener::Count);
  event.Raise(5);
  EXPECT_EQ(listener.sum, 5);
  EXPECT_EQ(listener.calls, 1);
}

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
  Event<> event;
  std::string heard;
  auto owner = std::make_unique<Listener>();
  event.Listen([&] {
    if (owner) event.Listen([&] { heard += "d"; });
    owner.reset();
    heard += "a";
  });
  event.Listen(*owner, [&] { heard += "b"; });
  event.Listen([&] { heard += "c"; });
  // The first listener adds d and destroys the owner of b, so this raise hears a and c. The next
  // one finds no owner, adds nothing more and ends with d.
  event.Raise();
  EXPECT_EQ(heard, "ac");
  event.Raise();
  EXPECT_EQ(heard, "acacd");
}

TEST(RefDeathTest, UsingOneWhoseTargetIsGoneStopsTheProgramWithItsType) {
  std::optional<Listener> target(std::in_place);
  const Ref<Listener> gone = *target;
  target.reset();
  EXPECT_DEATH(gone->Count(), "Listener.* pointed to nothing");
}

}  // namespace
}  // namespace engine
