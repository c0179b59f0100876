#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/shared.h"

namespace engine {

/// Everything that outlives the program, by key. It answers from memory; what a frame changed reaches the
/// disk whole or not at all.
class Store : public Shared<Store> {
 public:
  using Value = std::variant<int, float, std::string>;

  enum class Trouble { damagedFileSetAside, cannotWrite };

  /// Lives in memory alone.
  Store();
  /// Throws `StoreUnavailable` when another copy of the game has the file, or it cannot be made.
  explicit Store(const std::string& path);
  ~Store();

  /// None when the key is absent.
  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void DeleteAll();

  /// Makes this frame's commit wait until the data is safely on the disk.
  void SyncAtCommit();
  /// Ends the frame's transaction. What cannot be written is kept, and tried again.
  void Commit();

  /// What the player should be told, once.
  std::optional<Trouble> TakeTrouble();
};

}  // namespace engine
