#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/file_lock.h"
#include "engine/store/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The store's SQLite database, with its one table `kv(key, value)`.
class StoreFile {
 public:
  using Rows = std::vector<std::pair<std::string, Store::Value>>;

  struct Contents {
    Rows rows;
    bool wasDamaged = false;
  };

  explicit StoreFile(std::string path) : path(std::move(path)) {}

  /// Takes the file for this process, and reads every row that the store could have written. A damaged file
  /// is set aside. Nothing is written, so it works on a full disk. Throws `StoreUnavailable`.
  Contents Load();

  /// Writes all that `changes` puts and deletes, or nothing.
  bool Transact(const std::function<void()>& changes);
  void Put(std::string_view key, const Store::Value& value);
  void DeleteAll();

  /// Waits until all that was written would outlast a power cut.
  bool Sync();

  /// Whether the file that it writes is still the one at its path: it may have been deleted or replaced.
  bool IsInPlace() const;
  /// Makes a new, empty file at the path, with its folder, and sets aside whatever took the old one's place.
  bool Reopen();

  const std::string& LastFailure() const { return lastFailure; }

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
    void operator()(sqlite3_stmt* handle) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  void Lock();
  void Open();
  /// Without copying the log into the file, which may no longer be ours.
  void Close();
  void MoveAside();
  /// None when the file is damaged.
  std::optional<Rows> ReadRows();
  void SetAside();
  void PrepareForWriting();

  Statement Prepare(const char* sql);
  bool Step(const Statement& statement);
  void Execute(const char* sql);
  void Check(int result);

  std::string path;
  std::string lastFailure;
  std::optional<FileLock> lock;
  std::optional<std::pair<unsigned long, unsigned long>> identity;  // the opened file's device and inode
  std::unique_ptr<sqlite3, Closer> database;
  Statement put;
};

}  // namespace engine
