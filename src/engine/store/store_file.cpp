/*
 * Keeps the store's rows in an SQLite database that one process holds at a time. `Load` locks the
 * path, opens the database and reads all rows; if they cannot be trusted, it moves the files aside
 * and opens an empty database. Later writes go through `Transact`, which runs the caller's `Put`
 * and `DeleteAll` calls between BEGIN and COMMIT. SQLite's failures travel as `SqliteError`:
 * `Load` turns them into `StoreUnavailable`, while `Transact` and `Reopen` keep the message for
 * `LastFailure` and return false. `Reopen` restores no rows, so its caller has to write everything
 * again.
 */
#include "engine/store/store_file.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <limits>

#include "engine/core/log.h"
#include "engine/text/translation.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kLongestText = 1 << 20;

// The database itself comes last: a log that was left without it would be thrown away.
constexpr const char* kFileEndings[] = {"-wal", "-journal", ""};

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int result, const char* message) : runtime_error(message), result(result) {}

  /// The plain error is what a query gets from a database without our table.
  bool MeansDamage() const {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  }

 private:
  int result;
};

// The type is asked first, since SQLite would otherwise turn a number into text. The bytes are
// copied because SQLite's pointer lasts only until the next step, and the explicit length keeps
// zero bytes inside the text.
std::optional<std::string> ReadText(sqlite3_stmt* row, int column) {
  if (sqlite3_column_type(row, column) != SQLITE_TEXT) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  const int length = sqlite3_column_bytes(row, column);
  if (!text || length > kLongestText) return std::nullopt;
  return std::string(text, length);
}

// A number outside the type's range falls through to `ReadText`, which refuses it because it is
// not text. So a stored integer of 3000000000 reads as nothing where int has 32 bits, and so does
// an infinite float. SQLite stores NaN as NULL, which is also refused.
std::optional<Store::Value> ReadValue(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(row, column);
    if (std::in_range<int>(number)) return static_cast<int>(number);
  } else if (type == SQLITE_FLOAT) {
    const double number = sqlite3_column_double(row, column);
    if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
  }
  return ReadText(row, column);
}

int Bind(sqlite3_stmt* statement, int place, int value) { return sqlite3_bind_int(statement, place, value); }

int Bind(sqlite3_stmt* statement, int place, float value) {
  return sqlite3_bind_double(statement, place, value);
}

// SQLITE_STATIC makes no copy, so the text must stay alive until the statement has run. `Put`
// binds and steps while its arguments still exist.
int Bind(sqlite3_stmt* statement, int place, std::string_view text) {
  return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Device and inode tell a file from another that has taken its name. While the database is open,
// its inode cannot be given to a new file.
std::optional<std::pair<unsigned long, unsigned long>> IdentityOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::pair<unsigned long, unsigned long>(status.st_dev, status.st_ino);
}

// A number is free only if none of the three names is taken, because a rename would replace an
// earlier file. A link that leads nowhere counts as taken too.
std::string UnusedNameBeside(const std::string& path) {
  for (int number = 1;; ++number) {
    std::string name = fmt::format("{}.damaged-{}", path, number);
    const auto isTaken = [&](const char* ending) { return fs::exists(fs::symlink_status(name + ending)); };
    if (std::ranges::none_of(kFileEndings, isTaken)) return name;
  }
}

}  // namespace

// SQLite refuses to close a database that still has statements. `put` is declared after `database`
// and so is destroyed before it, and `lock`, declared earlier, is released last.
void StoreFile::Closer::operator()(sqlite3* handle) const { sqlite3_close(handle); }

void StoreFile::Closer::operator()(sqlite3_stmt* handle) const { sqlite3_finalize(handle); }

StoreFile::Contents StoreFile::Load() {
  // A limit on file sizes is to fail the write, like a full disk, and not to end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    Lock();
    Open();
    if (auto rows = ReadRows()) return {std::move(*rows)};
    SetAside();
    Open();
    return {.wasDamaged = true};
  } catch (const StoreUnavailable&) {
    throw;
  } catch (const std::runtime_error& error) {
    throw StoreUnavailable(TrLater("The game cannot save in {0}: {1}"), path, error.what());
  }
}

void StoreFile::Lock() {
  // Links and relative parts are resolved first, so that two spellings of one path lead to the
  // same lock file.
  path = fs::weakly_canonical(fs::absolute(path));
  if (fs::exists(path) && !fs::is_regular_file(path)) {
    throw StoreUnavailable(TrLater("The game cannot save in {0}: it is not a file."), path);
  }
  fs::create_directories(fs::path(path).parent_path());
  const std::string lockPath = path + ".lock";
  const auto lockIsNoFile = [&] {
    return StoreUnavailable(TrLater("The game cannot save in {0}: {1} is in the way, and it is not a file."),
                            path, lockPath);
  };
  // A link that leads nowhere exists as a link but is no regular file, so it is refused here
  // rather than followed when the lock creates its file.
  if (fs::exists(fs::symlink_status(lockPath)) && !fs::is_regular_file(lockPath)) throw lockIsNoFile();
  try {
    lock.emplace(lockPath);
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::invalid_argument) throw lockIsNoFile();
    if (error.code() != std::errc::operation_would_block) throw;
    throw StoreUnavailable(TrLater("The game is already running with {0}. Close that copy first."), path);
  }
}

void StoreFile::Open() {
  sqlite3* handle = nullptr;
  const int result = sqlite3_open_v2(
      path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite usually gives a handle even when opening fails. Taking it before the check means that
  // it gets closed, and that `Check` can read the message from it.
  database.reset(handle);
  Check(result);
  // A lone user keeps the log's index in memory. Otherwise it is a file, for which a full disk has no room.
  Execute("PRAGMA locking_mode = EXCLUSIVE");
  // SQLite quietly opens such a file for reading alone, and the first save would fail.
  if (sqlite3_db_readonly(database.get(), "main") == 1) {
    throw StoreUnavailable(TrLater("The game cannot save in {0}: the file is read-only."), path);
  }
  identity = IdentityOf(path);
}

void StoreFile::Close() {
  // The statement must go before the database can close, and the lock goes after it, so that no
  // other process gets in while the database is open.
  put.reset();
  if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.reset();
  lock.reset();
  identity.reset();
}

// Without an identity the answer is no. A failed `Reopen` leaves it so, and the store's next
// attempt starts with `Reopen` again.
bool StoreFile::IsInPlace() const { return identity && IdentityOf(path) == identity; }

bool StoreFile::Reopen() {
  try {
    Close();
    const auto isThere = [&](const char* ending) { return fs::exists(fs::symlink_status(path + ending)); };
    if (std::ranges::any_of(kFileEndings, isThere)) MoveAside();
    Lock();
    Open();
    return true;
  } catch (const std::exception& error) {
    lastFailure = error.what();
    identity.reset();
    return false;
  }
}

std::optional<StoreFile::Rows> StoreFile::ReadRows() {
  try {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (!Step(verdict) || ReadText(verdict.get(), 0) != "ok") return std::nullopt;

    Rows rows;
    // A database without any table is a new one, and gives no rows. One that has tables but no
    // `kv` fails in the query below, and counts as damaged.
    if (!Step(Prepare("SELECT 1 FROM sqlite_schema"))) return rows;
    for (const Statement select = Prepare("SELECT key, value FROM kv"); Step(select);) {
      auto key = ReadText(select.get(), 0);
      auto value = ReadValue(select.get(), 1);
      // A row of an unexpected type or size is skipped, and the others are kept.
      if (key && value) rows.emplace_back(std::move(*key), std::move(*value));
    }
    return rows;
  } catch (const SqliteError& error) {
    // Other failures, such as a failed read or a lack of memory, say nothing about the content, so
    // they are passed on and the file stays where it is.
    if (!error.MeansDamage()) throw;
    return std::nullopt;
  }
}

void StoreFile::SetAside() {
  // Closing would otherwise copy the log into the damaged file.
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // This works because the statements of `ReadRows` are gone by now and `put` is not made before
  // the first write.
  database.reset();
  MoveAside();
}

void StoreFile::MoveAside() {
  const std::string name = UnusedNameBeside(path);
  // The ending is kept, so `store.sqlite-wal` becomes `store.sqlite.damaged-1-wal`, and SQLite
  // still finds the log beside its database.
  for (const char* ending : kFileEndings) {
    if (fs::exists(fs::symlink_status(path + ending))) fs::rename(path + ending, name + ending);
  }
  LogError("{} could not be used, and was set aside as {}", path, name);
}

// With a write-ahead log a commit outlasts the process without waiting for the disk.
void StoreFile::PrepareForWriting() {
  // This has to run before BEGIN, as the journal mode cannot change to WAL inside a transaction.
  // The value column has no type, so an int, a float and a text are stored as they were bound, and
  // `ReadValue` can tell them apart.
  Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  put = Prepare("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
}

bool StoreFile::Transact(const std::function<void()>& changes) {
  try {
    if (!put) PrepareForWriting();
    Execute("BEGIN");
    changes();
    Execute("COMMIT");
    return true;
  } catch (const SqliteError& error) {
    lastFailure = error.what();
    // A `Put` that threw has left its statement unfinished, and it must be reset before it can be
    // bound again. If preparing failed, the statement is null, which SQLite accepts here.
    sqlite3_reset(put.get());
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);  // SQLite may have done so itself
    return false;
  }
}

// To be called only from within `Transact`, which prepares the statement. The reset at the end
// lets the next call bind new values.
void StoreFile::Put(std::string_view key, const Store::Value& value) {
  Check(Bind(put.get(), 1, key));
  Check(std::visit([this](const auto& held) { return Bind(put.get(), 2, held); }, value));
  Step(put);
  sqlite3_reset(put.get());
}

void StoreFile::DeleteAll() { Execute("DELETE FROM kv"); }

// A checkpoint syncs the log, copies it into the database, and syncs that.
bool StoreFile::Sync() {
  if (sqlite3_wal_checkpoint(database.get(), nullptr) == SQLITE_OK) return true;
  lastFailure = sqlite3_errmsg(database.get());
  return false;
}

StoreFile::Statement StoreFile::Prepare(const char* sql) {
  sqlite3_stmt* handle = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
  return Statement(handle);
}

// True when a row is ready, false at the end; anything else throws.
bool StoreFile::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
  return result == SQLITE_ROW;
}

void StoreFile::Execute(const char* sql) {
  Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

// The message is that of the connection's latest call, so a result must be checked before SQLite
// is called again.
void StoreFile::Check(int result) {
  if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(database.get()));
}

}  // namespace engine
