#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/core/string_map.h"

namespace engine {

class StoreFile;

/// The store's file cannot be used. The message is for the player.
class StoreUnavailable : public std::runtime_error {
 public:
  /// The reason is an English text to translate, in which {0} stands for the file and {1} for what the
  /// system said.
  StoreUnavailable(std::string_view reason, std::string file, std::string detail = "");

  /// In the player's language.
  std::string ForPlayer() const;

 private:
  std::string reason;
  std::string file;
  std::string detail;
};

/// Everything that outlives the program, by key. It answers from memory; what a frame changed reaches the
/// disk whole or not at all.
class Store : public Shared<Store> {
 public:
  using Value = std::variant<int, float, std::string>;

  enum class Trouble {
    damagedFileSetAside,
    cannotWrite,     // told again at each failed attempt after the player has seen it
    writtenAgain,    // the file or its folder had gone, and everything is written anew
    unsavedAtClose,  // the game is closing with what it could not write
  };

  /// A file in the program's own part of the user's data folder. Throws `StoreUnavailable` if there is none.
  static std::string DefaultPath(const std::string& programName);

  /// Lives in memory alone.
  Store();
  /// Throws `StoreUnavailable` when another copy of the game has the file, or it cannot be made.
  explicit Store(const std::string& path);
  /// Commits what is left, unless an exception has cut the frame short.
  ~Store();

  /// None when the key is absent.
  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void DeleteAll();
  /// Every key with its value, in no order.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& [key, entry] : entries) visit(std::string_view(key), entry.value);
  }

  /// Makes this frame's commit wait until the data is safely on the disk.
  void SyncAtCommit();
  /// Ends the frame's transaction. What cannot be written is kept, and tried again.
  void Commit();
  /// Tries at once what is left to write, and tells whether all of it is on the disk.
  bool Flush();
  /// Nothing is waiting to be written: a store in memory alone always is.
  bool IsWritten() const;
  /// For when the game closes with writes pending: the player is told.
  void ReportUnsavedAtClose();

  /// What the player should be told, once; the next without taking it.
  std::optional<Trouble> TakeTrouble();
  std::optional<Trouble> NextTrouble() const;

  /// Heard before a commit writes, while the store holds what the disk is to hold.
  Event<> committing;

 private:
  struct Entry {
    Value value;
    bool isUnwritten = false;
  };

  bool WriteChanges();
  void PutOffWriting();
  /// After the file has gone: everything is to be written into a new one.
  bool WriteAllAgain();
  void Tell(Trouble trouble);

  StringMap<Entry> entries;
  std::unique_ptr<StoreFile> file;

  std::vector<StringMap<Entry>::value_type*> unwritten;
  bool deletionIsUnwritten = false;
  bool syncIsDue = false;

  int retryInterval = 0;  // in frames; 0 while writing works
  int framesUntilRetry = 0;
  std::vector<Trouble> troubles;
};

}  // namespace engine
