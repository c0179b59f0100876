/*
 * Answers every read from a map in memory and passes changes on to a `StoreFile`. `Set` and
 * `DeleteAll` change the map and note what the file still lacks; `Commit`, meant to run once a
 * frame, writes those notes in one transaction. They are dropped only once that has succeeded, so
 * a failure loses nothing and `PutOffWriting` spaces out the next attempts. What the player should
 * hear waits in `troubles`. A store without a file takes the same calls and counts as written.
 */
#include "engine/store/store.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/store/store_file.h"
#include "engine/text/translation.h"

namespace engine {
namespace {

// A failed attempt costs as much as a good one, so attempts grow rare while the disk stays full.
constexpr int kFirstRetryInterval = 60;
constexpr int kLongestRetryInterval = 1800;

bool IsNotANumber(const Store::Value& value) {
  const float* number = std::get_if<float>(&value);
  return number && std::isnan(*number);
}

// NaN is unequal even to itself, so without the second half a NaN set every frame would be written
// every frame. The variant compares types first: int 1 and float 1 differ, and the change of type
// is saved.
bool AreSame(const Store::Value& first, const Store::Value& second) {
  return first == second || (IsNotANumber(first) && IsNotANumber(second));
}

}  // namespace

StoreUnavailable::StoreUnavailable(std::string_view reason, std::string file, std::string detail)
    : runtime_error(FillPlaceholders(reason, std::array{file, detail})),
      reason(reason),
      file(std::move(file)),
      detail(std::move(detail)) {}

std::string StoreUnavailable::ForPlayer() const { return Tr(reason, file, detail); }

std::string Store::DefaultPath(const std::string& programName) {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", programName.c_str()), SDL_free);
  if (!folder) throw StoreUnavailable(TrLater("There is no folder to save in: {1}"), "", SDL_GetError());
  return fmt::format("{}store.sqlite", folder.get());
}

Store::Store() = default;

Store::Store(const std::string& path) : file(std::make_unique<StoreFile>(path)) {
  StoreFile::Contents contents = file->Load();
  entries.reserve(contents.rows.size());
  for (auto& [key, value] : contents.rows) entries.insert_or_assign(std::move(key), Entry{std::move(value)});
  if (contents.wasDamaged) Tell(Trouble::damagedFileSetAside);
}

Store::~Store() {
  if (std::uncaught_exceptions() == 0 && !Flush()) {
    LogError("What was left to save is lost: {}", file->LastFailure());
  }
}

const Store::Value* Store::Find(std::string_view key) const {
  const auto entry = entries.find(key);
  return entry == entries.end() ? nullptr : &entry->second.value;
}

// `unwritten` holds addresses of the map's own elements, so the map must not move them as it
// grows. The flag keeps each entry in the list once: a key set three times in a frame is written
// once, with its last value.
void Store::Set(std::string_view key, Value value) {
  auto entry = entries.find(key);
  if (entry == entries.end()) {
    entry = entries.emplace(key, Entry{}).first;
  } else if (AreSame(entry->second.value, value)) {
    return;
  }
  entry->second.value = std::move(value);
  if (file && !std::exchange(entry->second.isUnwritten, true)) unwritten.push_back(&*entry);
}

void Store::DeleteAll() {
  // The list goes first, as it points into the entries. What is set after this is written after
  // the deletion, in the same transaction.
  unwritten.clear();
  entries.clear();
  deletionIsUnwritten = true;
}

void Store::SyncAtCommit() {
  if (!file) return;
  syncIsDue = true;
  framesUntilRetry = 0;
}

void Store::Commit() {
  if (IsWritten()) return;
  // After a failure that sets 60, the next 59 calls return here and the 60th tries again. `Flush`
  // and `SyncAtCommit` set 0 to skip the wait.
  if (framesUntilRetry > 0 && --framesUntilRetry > 0) return;
  // Writing on would go into a file that nobody can open again.
  if (!file->IsInPlace() && !WriteAllAgain()) return PutOffWriting();
  // Listeners may still call `Set`: the list is read only afterwards, so their values join this
  // transaction.
  committing.Raise();
  // If only the sync fails, the changes are already committed and `syncIsDue` alone keeps the
  // store unwritten, so a later attempt repeats the sync.
  if (!WriteChanges() || (syncIsDue && !file->Sync())) return PutOffWriting();
  syncIsDue = false;
  if (std::exchange(retryInterval, 0) > 0) Log("The store is being written again");
}

bool Store::WriteChanges() {
  const bool isWritten = file->Transact([this] {
    if (deletionIsUnwritten) file->DeleteAll();
    for (const auto* entry : unwritten) file->Put(entry->first, entry->second.value);
  });
  if (!isWritten) return false;
  for (auto* entry : unwritten) entry->second.isUnwritten = false;
  unwritten.clear();
  deletionIsUnwritten = false;
  return true;
}

bool Store::Flush() {
  framesUntilRetry = 0;
  Commit();
  return IsWritten();
}

bool Store::IsWritten() const { return !file || (unwritten.empty() && !deletionIsUnwritten && !syncIsDue); }

void Store::ReportUnsavedAtClose() {
  LogError("The game closes, and what it could not write is not saved: {}", file->LastFailure());
  Tell(Trouble::unsavedAtClose);
}

bool Store::WriteAllAgain() {
  // Entries are marked before the file is reopened, so a failed attempt leaves them all pending,
  // and the flag keeps the next one from listing them twice.
  for (auto& entry : entries) {
    if (!std::exchange(entry.second.isUnwritten, true)) unwritten.push_back(&entry);
  }
  deletionIsUnwritten = true;
  syncIsDue = true;
  if (!file->Reopen()) return false;
  LogError("The store's file had gone, and is written again in full");
  Tell(Trouble::writtenAgain);
  return true;
}

void Store::Tell(Trouble trouble) {
  if (std::ranges::find(troubles, trouble) != troubles.end()) return;
  // The game is about to close, so it goes before all else.
  troubles.insert(trouble == Trouble::unsavedAtClose ? troubles.begin() : troubles.end(), trouble);
}

void Store::PutOffWriting() {
  if (retryInterval == 0) LogError("The store cannot be written: {}", file->LastFailure());
  Tell(Trouble::cannotWrite);
  // The first failure doubles 0 and is raised to 60; then come 120, 240, 480, 960, and 1800
  // instead of 1920. `Commit` sets it back to 0 on success, which also lets the next failure be
  // logged again.
  retryInterval = std::clamp(retryInterval * 2, kFirstRetryInterval, kLongestRetryInterval);
  framesUntilRetry = retryInterval;
}

std::optional<Store::Trouble> Store::NextTrouble() const {
  return troubles.empty() ? std::nullopt : std::optional(troubles.front());
}

std::optional<Store::Trouble> Store::TakeTrouble() {
  if (troubles.empty()) return std::nullopt;
  const Trouble oldest = troubles.front();
  troubles.erase(troubles.begin());
  return oldest;
}

}  // namespace engine
