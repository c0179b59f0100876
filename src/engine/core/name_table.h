#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Things looked up by name many times a frame, such as the input's buttons. The names lie together in one
/// list with their hashes, so a search touches little memory, and the things stay where they are as more
/// are added, so they can be pointed at.
template <class T>
class NameTable {
 public:
  T* Find(std::string_view name) {
    const std::size_t hash = Hash(name);
    for (auto entry = std::ranges::lower_bound(entries, hash, {}, &Entry::hash);
         entry != entries.end() && entry->hash == hash; ++entry) {
      if (entry->name == name) return entry->thing;
    }
    return nullptr;
  }
  const T* Find(std::string_view name) const { return const_cast<NameTable*>(this)->Find(name); }

  /// The one of that name, made from the arguments if it is not there yet.
  template <class... Args>
  T& Get(std::string_view name, Args&&... args) {
    if (T* known = Find(name)) return *known;
    T& made = things.emplace_back(std::forward<Args>(args)...);
    const std::size_t hash = Hash(name);
    entries.insert(std::ranges::upper_bound(entries, hash, {}, &Entry::hash),
                   {hash, std::string(name), &made});
    return made;
  }

  std::size_t Size() const { return things.size(); }
  /// In the order in which they were made.
  auto begin() { return things.begin(); }
  auto end() { return things.end(); }

 private:
  struct Entry {
    std::size_t hash;
    std::string name;
    T* thing;
  };

  static std::size_t Hash(std::string_view name) { return std::hash<std::string_view>{}(name); }

  std::vector<Entry> entries;  // by hash
  std::deque<T> things;
};

}  // namespace engine
