/*
 * Looks sounds up by name in an index that is loaded once, at the first lookup. A `Sound` is a
 * pointer to an entry of that table, so equal names give equal sounds, and the length is known
 * without opening the WAV file.
 */
#include "engine/audio/sound.h"

#include <fmt/core.h>

#include "engine/core/string_map.h"
#include "engine/data/data_files.h"

namespace engine {

struct Sound::Entry {
  std::string name;
  float seconds = 0;
};

Sound::Sound(std::string_view name) : entry(Find(name)) {
  if (!entry) throw DataError(fmt::format("data/sounds: there is no sound named \"{}\"", name));
}

Sound::Sound(const DataNode& node, std::string_view attribute) : entry(Find(node.Text(attribute))) {
  if (!entry) node.Fail(attribute, "is not a sound of data/sounds");
}

// The first sound is made without a check, so a family with no number 1 is an error and never an
// empty list. Counting stops at the first gap: with 1, 2 and 4 it gives two sounds.
std::vector<Sound> Sound::Family(std::string_view name) {
  const auto numbered = [&](std::size_t number) { return fmt::format("{}{}", name, number); };
  std::vector<Sound> family;
  do {
    family.emplace_back(numbered(family.size() + 1));
  } while (Find(numbered(family.size() + 1)));
  return family;
}

// A `Sound` that was never given a name has an empty one, and lasts 0 seconds.
std::string_view Sound::Name() const { return entry ? std::string_view(entry->name) : std::string_view(); }

float Sound::Seconds() const { return entry ? entry->seconds : 0; }

std::string Sound::Path() const { return fmt::format("{}sounds/{}.wav", ProgramFolder(), Name()); }

const Sound::Entry* Sound::Find(std::string_view name) {
  // The table never changes once built, so the pointers into it hold for the rest of the run. If
  // loading throws, the next call tries again.
  static const StringMap<Entry> baked = [] {
    StringMap<Entry> entries;
    const DataNode index = LoadXmlFile(ProgramFolder() + "sounds/index.xml", "sounds/index.xml");
    for (const DataNode& node : index.children) {
      // If a name is listed twice, the later entry wins.
      entries[node.Text("name")] = {node.Text("name"), node.Get<float>("seconds")};
    }
    return entries;
  }();
  const auto found = baked.find(name);
  return found == baked.end() ? nullptr : &found->second;
}

}  // namespace engine
