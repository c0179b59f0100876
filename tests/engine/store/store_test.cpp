/*
 * Runs the store against real files: what comes back after closing, a crash, damage or a full
 * disk, and what is reported as trouble. Set changes values in memory, Commit ends a frame and
 * writes it, and closing the store writes what is left. Keys work on the store opened last, so
 * once a test opens a copy beside the first store, they read the copy until it closes. TakeTrouble
 * hands each report out once, so a second call that finds nothing shows that it was not repeated.
 */
#include "engine/store/store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "engine/store/key.h"
#include "tests/engine/temporary_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Key<int> kCount{"count"};
constexpr Key<float> kScore{"score"};
constexpr Key<std::string> kTitle{"title"};

/// No file can grow past this size while it lives.
class FullDisk {
 public:
  // Lowers only the soft limit, which a process may raise again without special rights. The limit
  // holds for the whole process, so the tests take their snapshots after it is lifted.
  explicit FullDisk(rlim_t size) {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{size, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

 private:
  rlimit before{};
};

class StoreOnDisk : public testing::Test {
 protected:
  // Gives every cell the same value, so that a frame written only in part would show as a mixture.
  static void SetCells(int count, int value) {
    for (int cell = 0; cell < count; ++cell) kCount.Numbered(cell).Set(value);
  }

  // Goes past the store with a connection of its own, which creates the file if need be. The tests
  // call it before a store opens the file.
  void RunSql(const char* sql) const {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
  }

  /// Copies a file that has been synced, and returns the copy's path.
  std::string CopyOf(std::string_view name) const {
    // Empties the log of an earlier copy, which SQLite could otherwise take for part of the new
    // one.
    folder.Write("copy-wal", "");
    return folder.Write("copy", folder.Read(name));
  }

  /// Copies files that are in use, as a crash would leave them, and returns the copy's path.
  std::string Snapshot(bool withLog = true) const {
    // Commits may still be in the log alone. Leaving it out shows what has reached the database
    // file itself.
    folder.Write("copy-wal", withLog ? folder.Read("store-wal") : "");
    return folder.Write("copy", folder.Read("store"));
  }

  TemporaryFolder folder;
  std::string path = folder.PathOf("store");
};

TEST_F(StoreOnDisk, ValuesComeBackWithTheirTypes) {
  // The length is given because the text holds a zero byte, where a plain literal would end. It
  // also has a quote and a byte that is not valid UTF-8.
  const std::string odd("it's \0 \xff 日本", 15);
  path = folder.PathOf("new/folder/store");
  {
    // Neither the folders nor the file exist yet. Nothing is committed here, so the values rely on
    // being written at closing.
    const Store store(path);
    kCount.Set(-2147483647 - 1);
    kScore.Set(5);
    kScore.For("'; --").Set(0.1f);
    kTitle.Set("12");
    kTitle.For("odd").Set(odd);
    kTitle.For("empty").Set("");
  }
  Store store(path);
  EXPECT_EQ(kCount.Find(), -2147483647 - 1);
  EXPECT_EQ(kScore.Find(), 5);
  EXPECT_EQ(kScore.For("'; --").Find(), 0.1f);
  EXPECT_EQ(kTitle.Find(), "12");
  EXPECT_EQ(kTitle.For("odd").Find(), odd);
  EXPECT_EQ(kTitle.For("empty").Find(), "");
  EXPECT_EQ(store.TakeTrouble(), std::nullopt);
}

TEST_F(StoreOnDisk, DeletingAllKeepsWhatIsSetAfterIt) {
  {
    Store store(path);
    kCount.Set(1);
    kTitle.Set("kept");
    store.Commit();
    kScore.Set(2);
    store.DeleteAll();
    // The same value as the one already in the file. A store that skipped it as unchanged would
    // lose it to the deletion.
    kTitle.Set("kept");
  }
  const Store store(path);
  EXPECT_FALSE(kCount.Exists() || kScore.Exists());
  EXPECT_EQ(kTitle.Get(), "kept");
}

TEST_F(StoreOnDisk, AnUnchangedValueIsNotWritten) {
  Store store(path);
  const auto frame = [&] {
    store.Set("count", 1);
    // NAN is not equal to itself, so a plain comparison would take it for a change in every frame.
    store.Set("score", NAN);
    store.Commit();
    return folder.Read("store-wal");
  };
  const std::string afterFirst = frame();
  EXPECT_TRUE(frame() == afterFirst);
}

TEST_F(StoreOnDisk, ASyncPutsEarlierFramesInTheDatabaseItself) {
  Store store(path);
  kCount.Set(1);
  store.Commit();
  store.SyncAtCommit();
  // Has no new value to write; it is there to bring the frame before it from the log into the
  // database.
  store.Commit();
  const Store copy(Snapshot(false));
  EXPECT_EQ(kCount.Get(), 1);
}

TEST_F(StoreOnDisk, AFrameCutShortByAnExceptionIsNotWritten) {
  const auto failingFrame = [&] {
    const Store store(path);
    kCount.Set(1);
    // Leaves while the store is alive, so it is closed by unwinding and, unlike at a normal
    // closing, must drop the unfinished frame.
    throw std::runtime_error("cut short");
  };
  EXPECT_ANY_THROW(failingFrame());
  const Store store(path);
  EXPECT_FALSE(kCount.Exists());
}

TEST_F(StoreOnDisk, AKillLeavesAWholeFrameAndNoLock) {
  constexpr int kCells = 500;
  for (int round = 1, reached = 0; round <= 12; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Store store(path);
      for (int frame = reached + 1;; ++frame) {
        // Some frames delete everything first, so a kill in between could expose an empty or
        // half-filled store if the frame were not written as one.
        if (frame % 5 == 0) store.DeleteAll();
        if (frame % 7 == 0) store.SyncAtCommit();
        SetCells(kCells, frame);
        store.Commit();
        // Reports a frame only after its commit, so every number that the parent reads is one that
        // the file must hold.
        if (write(ends[1], &frame, sizeof frame) < 0) _exit(1);
      }
    }
    // The parent's own writing end must be closed, or the reading loop below would never see the
    // end of the pipe once the child is dead.
    close(ends[1]);
    // Waits for the first commit, so the child surely has the store open when the second one is
    // tried.
    EXPECT_GT(read(ends[0], &reached, sizeof reached), 0);
    EXPECT_THROW(Store second(path), StoreUnavailable);
    // From 0.7 to 8.4 milliseconds, so that the kills fall at different points of a frame.
    usleep(round * 700);
    kill(child, SIGKILL);
    // The child must be gone, and its lock with it, before the store is opened again.
    waitpid(child, nullptr, 0);
    while (read(ends[0], &reached, sizeof reached) > 0) continue;
    close(ends[0]);

    Store store(path);
    ASSERT_EQ(store.TakeTrouble(), std::nullopt);
    const int frame = kCount.Numbered(0).Get();
    // May be later than the last one reported, if the kill came between the commit and the report.
    ASSERT_GE(frame, reached);
    for (int cell = 0; cell < kCells; ++cell) ASSERT_EQ(kCount.Numbered(cell).Get(), frame);
  }
}

TEST_F(StoreOnDisk, ASecondCopyIsRefusedUnderAnyName) {
  const Store store(path);
  // The lock has to follow the file itself, since the path through the link is a different one.
  std::filesystem::create_symlink(path, folder.PathOf("link"));
  EXPECT_THAT([&] { Store second(folder.PathOf("link")); },
              ThrowsMessage<StoreUnavailable>(HasSubstr("already running")));
  EXPECT_EQ(Store::Instance.Get(), &store);
}

TEST_F(StoreOnDisk, AFileThatCannotBeUsedIsRefusedAtOnceWithItsCause) {
  std::filesystem::create_directory(folder.PathOf("lockIsAFolder.lock"));
  // Opening a pipe can block until someone opens its other end, so this case would hang if the
  // store did not look first.
  ASSERT_EQ(mkfifo(folder.PathOf("lockIsAPipe.lock").c_str(), 0644), 0);
  std::vector<std::pair<std::string, std::string>> cases = {
      {folder.PathOf(""), "it is not a file"},
      {folder.Write("file", "") + "/store", "Not a directory"},
      {folder.PathOf("lockIsAFolder"), "lockIsAFolder.lock is in the way, and it is not a file"},
      {folder.PathOf("lockIsAPipe"), "lockIsAPipe.lock is in the way, and it is not a file"},
  };
  // Root writes whatever the permissions say, but not into an unchangeable file.
  const std::string readOnly = folder.Write("readOnly", "");
  chmod(readOnly.c_str(), 0444);
  const std::string unchangeable = "chattr +i " + readOnly + " 2>/dev/null";
  // Where the flag cannot be set, root could write the file after all, so the case is left out.
  if (getuid() != 0 || system(unchangeable.c_str()) == 0)
    cases.emplace_back(readOnly, "the file is read-only");

  for (const auto& [bad, cause] : cases) {
    EXPECT_THAT([&] { Store store(bad); }, ThrowsMessage<StoreUnavailable>(HasSubstr(cause))) << bad;
  }
  // While the flag is set not even root can delete the file, so it is taken off again.
  if (getuid() == 0 && system(("chattr -i " + readOnly + " 2>/dev/null").c_str()) != 0) return;
}

TEST_F(StoreOnDisk, EachDamagedFileIsSetAsideUntouched) {
  RunSql("CREATE TABLE kv(other)");
  const std::string foreign = folder.Read("store");
  {
    const Store store(folder.PathOf("sound"));
    // Enough cells for the file to reach past the 12288 bytes that the damage below needs.
    SetCells(2000, 1);
  }
  const std::string sound = folder.Read("sound");
  // In turn: no database at all, one cut in half, one with 4096 bytes overwritten behind an intact
  // beginning, and a healthy one whose table has other columns.
  const std::string damaged[] = {"not a database", sound.substr(0, sound.size() / 2),
                                 std::string(sound).replace(8192, 4096, 4096, 'x'), foreign};

  for (const std::string& bytes : damaged) {
    Store store(folder.Write("store", bytes));
    EXPECT_EQ(store.TakeTrouble(), Store::Trouble::damagedFileSetAside);
    EXPECT_EQ(store.TakeTrouble(), std::nullopt);
    EXPECT_FALSE(kCount.Numbered(0).Exists());
    kTitle.Set("afresh");
  }
  for (int i = 0; i < std::ssize(damaged); ++i) {
    EXPECT_TRUE(folder.Read("store.damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
  }
  const Store store(path);
  EXPECT_EQ(kTitle.Get(), "afresh");
}

TEST_F(StoreOnDisk, RowsThatTheStoreCannotHaveWrittenReadAsAbsent) {
  // The first row is good. The others hold a number one above the largest int, one too large for a
  // float, a blob, a null and a text of two million characters; the last two have keys that are
  // not text. None of them may condemn the file.
  RunSql(
      "CREATE TABLE kv(key PRIMARY KEY, value);"
      "INSERT INTO kv VALUES ('count', 1), ('wide', 2147483648), ('vast', 1e39), ('blob', x'31'),"
      "  ('null', NULL), ('long', hex(zeroblob(1000000))), (NULL, 1), (7, 1)");
  Store store(path);
  for (const char* key : {"wide", "vast", "blob", "null", "long", "", "7"})
    EXPECT_FALSE(store.Find(key)) << key;
  EXPECT_EQ(kCount.Get(), 1);
  EXPECT_EQ(store.TakeTrouble(), std::nullopt);
}

TEST_F(StoreOnDisk, AFullDiskIsReportedOnceAndTheWritesAreTriedAgain) {
  Store store(path);
  kTitle.Set("before");
  store.Commit();
  {
    const FullDisk disk(32 * 1024);
    // Deletion and cells together do not fit under the limit, so the file must keep its old state
    // whole, without even the deletion.
    store.DeleteAll();
    SetCells(5000, 1);
    for (int frame = 0; frame < 500; ++frame) {
      kScore.Add(1);
      store.Commit();
    }
  }
  EXPECT_EQ(store.TakeTrouble(), Store::Trouble::cannotWrite);
  EXPECT_EQ(store.TakeTrouble(), std::nullopt);
  // The failed frames lost nothing in memory: all 500 additions are there.
  EXPECT_EQ(kScore.Get(), 500);
  EXPECT_FALSE(store.IsWritten());
  {
    const Store copy(Snapshot());
    EXPECT_EQ(kTitle.Get(), "before");
    EXPECT_FALSE(kScore.Exists() || kCount.Numbered(0).Exists());
  }
  {
    // Once told, the player is told again at the next attempt that fails.
    const FullDisk disk(32 * 1024);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.TakeTrouble(), Store::Trouble::cannotWrite);
  }

  // Sets nothing new and never calls Flush, so the commits alone must bring the waiting writes
  // through.
  for (int frame = 0; frame < 2000; ++frame) store.Commit();
  EXPECT_TRUE(store.IsWritten());
  const Store copy(Snapshot());
  EXPECT_FALSE(kTitle.Exists());
  EXPECT_EQ(kScore.Get(), 500);
  EXPECT_EQ(kCount.Numbered(4999).Get(), 1);
}

TEST_F(StoreOnDisk, StartsOnAFullDiskAndWritesAtTheEndIfItCan) {
  for (int run = 0; run < 3; ++run) {
    // Held in an optional so that it can end before the store does; as a plain local it would
    // outlive the store and its last write.
    std::optional<FullDisk> disk(std::in_place, 0);
    Store store(path);
    kCount.Add(1);
    store.Commit();
    disk.reset();
    EXPECT_EQ(store.TakeTrouble(), Store::Trouble::cannotWrite);
    // Each run adds one to what the run before could write only as it closed.
    EXPECT_EQ(kCount.Get(), run + 1);
  }
}

TEST_F(StoreOnDisk, AFileOrFolderThatGoesInPlayIsWrittenAgainWholeAtTheNextCommit) {
  path = folder.PathOf("saves/store");
  // Removing the whole folder comes first, as it would also take away the files set aside, which
  // the last check reads.
  const std::function<void()> losses[] = {
      [&] { std::filesystem::remove_all(folder.PathOf("saves")); },
      [&] { std::filesystem::remove(path); },
      [&] { std::filesystem::rename(folder.Write("other", "someone else's"), path); },
  };
  for (const auto& lose : losses) {
    Store store(path);
    SetCells(100, 1);
    kTitle.Set("kept");
    store.Commit();
    lose();
    // The loss is not noticed until the next commit.
    EXPECT_TRUE(store.IsWritten());
    kCount.Numbered(0).Set(2);
    // The copy below is made without a log, so everything has to be in the database file by then.
    store.SyncAtCommit();
    store.Commit();
    EXPECT_TRUE(store.IsWritten());
    EXPECT_EQ(store.TakeTrouble(), Store::Trouble::writtenAgain);
    EXPECT_EQ(store.TakeTrouble(), std::nullopt);

    const Store copy(CopyOf("saves/store"));
    EXPECT_EQ(kTitle.Get(), "kept");
    EXPECT_EQ(kCount.Numbered(0).Get(), 2);
    // Has not changed since before the loss, so it can only have come from memory.
    EXPECT_EQ(kCount.Numbered(99).Get(), 1);
  }
  // The deleted file left its log, which is set aside as well.
  EXPECT_EQ(folder.Read("saves/store.damaged-2"), "someone else's");
}

TEST_F(StoreOnDisk, AFolderThatCannotBeMadeAgainIsAFailedWrite) {
  path = folder.PathOf("saves/store");
  Store store(path);
  kTitle.Set("kept");
  store.Commit();
  std::filesystem::remove_all(folder.PathOf("saves"));
  // A plain file now bears the folder's name, so the folder cannot be made.
  folder.Write("saves", "a file where the folder was");
  kCount.Set(1);
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(store.TakeTrouble(), Store::Trouble::cannotWrite);

  std::filesystem::remove(folder.PathOf("saves"));
  // Tries again at once, and writes the title as well, although that was committed before the
  // folder went.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.TakeTrouble(), Store::Trouble::writtenAgain);
  store.SyncAtCommit();
  store.Commit();
  const Store copy(CopyOf("saves/store"));
  EXPECT_EQ(kTitle.Get(), "kept");
  EXPECT_EQ(kCount.Get(), 1);
}

}  // namespace
}  // namespace engine
