#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "tests/engine/stage_test_base.h"

namespace engine {

/// What happened, as words in their order.
class Journal {
 public:
  void Note(const std::string& word) { words += (words.empty() ? "" : " ") + word; }
  std::string Take() { return std::exchange(words, {}); }

 private:
  std::string words;
};

/// Counts the moves that it is told of: every one, unless it waits to read its place.
struct MoveCounter : Component {
  using Component::Component;
  void OnMoved() override { ++moves; }

  int moves = 0;
};

/// Notes each turn of its life as "object.turn", and then does what a test has set for that turn.
class Probe : public Component {
 public:
  Probe(Object& object, Journal& journal) : Component(object), journal(journal) {}

  std::map<std::string, std::function<void()>> on;

  using Component::Rest;

 private:
  void OnCreate() override { Reach("create"); }
  void OnShow() override { Reach("show"); }
  void Start() override { Reach("start"); }
  void Update(float /*dt*/) override { Reach("update"); }
  void OnHide() override { Reach("hide"); }
  void OnDestroy() override { Reach("destroy"); }

  void Reach(const std::string& turn) {
    journal.Note(object.name + "." + turn);
    if (on.contains(turn)) on[turn]();
  }

  Journal& journal;
};

/// A base of its own, so that the journal outlives the stage.
struct WithJournal {
  Journal journal;
};

class ProbeTest : public WithJournal, public StageTestBase {
 protected:
  Probe& AddProbe(Object& parent, std::string name, bool isActive = true) {
    return parent.AddChild(std::move(name), isActive).Add<Probe>(journal);
  }

  /// What the next frame adds to an empty journal.
  std::string NextFrameNotes() {
    journal.Take();
    RunFrames();
    return journal.Take();
  }
};

}  // namespace engine
