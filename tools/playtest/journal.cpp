#include "tools/playtest/journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <memory>

#include "engine/store/store.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game.h"

namespace playtest {
namespace {

class Fnv {
 public:
  void Add(std::string_view bytes) {
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  }
  std::uint64_t Hash() const { return hash; }

 private:
  std::uint64_t hash = 0xcbf29ce484222325;
};

// The value as the hash takes it, with the letter of its type; none for a number that the disk cannot hold.
std::optional<std::pair<char, std::string>> HashedForm(const engine::Store::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return std::pair('i', std::to_string(*number));
  if (const float* number = std::get_if<float>(&value)) {
    if (!std::isfinite(*number)) return std::nullopt;
    return std::pair('f', fmt::format("{:08x}", std::bit_cast<std::uint32_t>(*number)));
  }
  return std::pair('s', std::get<std::string>(value));
}

}  // namespace

std::string StoreDigest() {
  std::uint64_t sum = 0;
  int count = 0;
  engine::Store::Instance->ForEach([&](std::string_view key, const engine::Store::Value& value) {
    const auto form = HashedForm(value);
    if (!form) return;
    Fnv fnv;
    fnv.Add(key);
    fnv.Add(std::string_view("\0", 1));
    fnv.Add(std::string_view(&form->first, 1));
    fnv.Add(std::string_view("\0", 1));
    fnv.Add(form->second);
    sum += fnv.Hash();
    ++count;
  });
  return fmt::format("{} {:016x}", count, sum);
}

// Each line is written at once, so that it outlives a kill: the commit comes after it. The first line is what
// the last frame left on the disk.
void Journal(Game&, Arguments& arguments) {
  const int descriptor =
      open(arguments.Take("FILE").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (descriptor < 0) throw Failure("the journal cannot be written");
  const auto file = std::shared_ptr<void>(nullptr, [descriptor](void*) { close(descriptor); });
  const auto writeDigest = [file, descriptor] {
    // A short write leaves a line that the check will not find.
    const std::string line = StoreDigest() + '\n';
    [[maybe_unused]] const ssize_t written = write(descriptor, line.data(), line.size());
  };
  writeDigest();
  engine::Store::Instance->committing.Listen(writeDigest);
}

}  // namespace playtest
