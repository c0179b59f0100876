#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <limits>
#include <random>

#include "engine/store/store.h"
#include "foundation/day/save_manager.h"
#include "foundation/day/sleep_manager.h"
#include "tests/engine/temporary_folder.h"
#include "tests/game_test_base.h"

namespace scenes {
namespace {

using engine::Store;
using Stored = std::map<std::string, Store::Value, std::less<>>;

// Each object that a load makes takes the next number of this count for its name.
constexpr std::string_view kObjectsMade = "objectsmade";
// The night's save brings the night's viruses onto the computer.
constexpr std::string_view kViruses = "totalviruscount";

Stored Everything() {
  Stored all;
  Store::Instance->ForEach([&](std::string_view key, const Store::Value& value) { all.emplace(key, value); });
  return all;
}

std::string Shown(const Stored& stored, const std::string& key) {
  const auto found = stored.find(key);
  if (found == stored.end()) return "(absent)";
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

// A body at rest settles by a millionth of a degree when it is made again.
bool AreAlike(const Store::Value* first, const Store::Value* second) {
  const float* a = first ? std::get_if<float>(first) : nullptr;
  const float* b = second ? std::get_if<float>(second) : nullptr;
  if (a && b) return std::abs(*a - *b) <= 1e-4f * std::max(1.0f, std::abs(*a));
  return first && second ? *first == *second : first == second;
}

/// "key: before -> after" for each key that differs, but for those that may.
std::vector<std::string> Differences(const Stored& before, const Stored& after) {
  std::set<std::string> keys;
  for (const auto& [key, value] : before) keys.insert(key);
  for (const auto& [key, value] : after) keys.insert(key);
  const auto find = [](const Stored& stored, const std::string& key) {
    const auto found = stored.find(key);
    return found == stored.end() ? nullptr : &found->second;
  };
  std::vector<std::string> differences;
  for (const std::string& key : keys) {
    if (key == kObjectsMade || key == kViruses || AreAlike(find(before, key), find(after, key))) continue;
    differences.push_back(fmt::format("{}: {} -> {}", key, Shown(before, key), Shown(after, key)));
  }
  return differences;
}

class SavingAgain : public GameTestBase {
 protected:
  /// Continues the saved game, saves it at once, and returns what the store then holds.
  Stored ContinueAndSave() {
    Play("restart\ncontinue");
    foundation::SaveManager::Instance->Save();
    game.RunFrames();
    return Everything();
  }
};

constexpr const char* kDay = R"(new-game
walk-to tag:cartrunk
press E
tap @trunkSlot:1
tap @bagSlot:1
tap @trunkSlot:2
tap @bagSlot:2
press escape
wait 0.5
walk-to place:zamazor
walk-to tag:zamazorProduct
press E
wait 0.5
press E 2.5
walk-to group:bed
spawn item:lamp1
spawn item:food32 3
press inventory
wait 0.5
tap @bagSlot:1
tap @HandSlot
wait 4
press escape
wait 0.5
need hunger 40
walk-to group:bed
press F
until 2 text "Good night"
until 5 text "Game saved"
until 3 text "Day 2"
)";

// A day with a bag, a hand, a purchase, a placed lamp, food on the floor and hunger; then its night's save,
// and two more, each in a continued game.
TEST_F(SavingAgain, ChangesNothingThatTheNightSaved) {
  Play(kDay);
  const Stored afterNight = Everything();
  ASSERT_EQ(Shown(afterNight, "savemyslot0"), "keyboard1");
  const Stored first = ContinueAndSave();
  EXPECT_THAT(Differences(afterNight, first), testing::IsEmpty());
  EXPECT_THAT(Differences(first, ContinueAndSave()), testing::IsEmpty());
}

/// The file of a game saved by its first night, which each test spoils in its own way.
class SpoiltStore : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const engine::TemporaryFolder folder;
    {
      std::ostringstream printed;
      playtest::Game game({.storePath = folder.PathOf("store")}, printed);
      std::istringstream script(kDay);
      game.RunScript(script, "day");
    }
    saved = new std::string(folder.Read("store"));
  }
  static void TearDownTestSuite() { delete std::exchange(saved, nullptr); }

  /// Plays on the file. A failure ends the test.
  void Play(const std::string& lines) const {
    std::ostringstream printed;
    playtest::Game game({.storePath = path}, printed);
    Run(game, lines);
  }

  static void Run(playtest::Game& game, const std::string& lines) {
    std::istringstream script(lines);
    game.RunScript(script, "script");
  }

  /// Continues, opens the bag and the phone, sleeps a night and lets the monkey play. A spoilt record may
  /// have lost the bed, so the night comes without it.
  void PlayOn() const {
    std::ostringstream printed;
    playtest::Game game({.storePath = path}, printed);
    Run(game, "continue\npress inventory\nwait 1\nway-out\npress phone\nwait 1\nway-out");
    foundation::SleepManager::Instance->Sleep();
    Run(game, "until 10 text \"Game saved\"\nwait 4\nway-out\nmonkey 20\nway-out");
  }

  /// Changes every stored value but the mark of a saved game, and keeps the rest of the file as it was.
  void Spoil(const std::function<Store::Value(const Store::Value&)>& change) const {
    folder.Write("store", *saved);
    Store store(path);
    std::vector<std::pair<std::string, Store::Value>> all;
    store.ForEach([&](std::string_view key, const Store::Value& value) { all.emplace_back(key, value); });
    for (const auto& [key, value] : all) {
      if (key != "savedgamestatus") store.Set(key, change(value));
    }
  }

  static inline const std::string* saved = nullptr;
  engine::TemporaryFolder folder;
  std::string path = folder.PathOf("store");
};

TEST_F(SpoiltStore, AFileThatIsNoDatabaseIsSetAsideAndANewGameBegins) {
  for (const std::string& bytes : {std::string("not a database"), saved->substr(0, saved->size() / 2)}) {
    folder.Write("store", bytes);
    std::filesystem::remove(path + ".damaged-1");
    Play(R"(until 1 text "Your saved game was damaged"
tap @CloseNotice
expect no-text "Your saved game was damaged"
new-game
walk-to group:bed
)");
    EXPECT_TRUE(folder.Read("store.damaged-1") == bytes);
  }
}

// A pipe in the lock's place would make the opening wait for a writer, for ever.
TEST(UnusableStore, IsToldInTheGamesOwnWindowWithItsCauseUntilThePlayerQuits) {
  const engine::TemporaryFolder folder;
  ASSERT_EQ(mkfifo(folder.PathOf("store.lock").c_str(), 0644), 0);
  std::ostringstream printed;
  playtest::Game game({.storePath = folder.PathOf("store")}, printed);
  std::istringstream script(R"(expect text "The game cannot start"
expect text "store.lock is in the way, and it is not a file"
wait 5
tap "Quit"
)");
  game.RunScript(script, "script");
  EXPECT_FALSE(game.IsOpen());
}

struct Spoiling {
  const char* what;
  Store::Value asInt, asFloat, asText;

  Store::Value Of(const Store::Value& value) const {
    if (std::holds_alternative<int>(value)) return asInt;
    return std::holds_alternative<float>(value) ? asFloat : asText;
  }
};

const Spoiling kSpoilings[] = {
    {"another type", "12", "1.5", 7},
    {"the largest", std::numeric_limits<int>::max(), std::numeric_limits<float>::max(),
     std::string(100'000, '9')},
    {"the smallest", std::numeric_limits<int>::min(), -std::numeric_limits<float>::max(), ""},
    {"minus one", -1, -1.0f, "-1"},
};

// Each in turn, every value of the saved game is spoilt in the same way.
TEST_F(SpoiltStore, ValuesOfTheWrongTypeOrAnAbsurdSizeLeaveAPlayableGame) {
  for (const Spoiling& spoiling : kSpoilings) {
    SCOPED_TRACE(spoiling.what);
    Spoil([&](const Store::Value& value) { return spoiling.Of(value); });
    PlayOn();
  }
}

// Each value is spoilt in one of the ways, or kept, by chance.
TEST_F(SpoiltStore, AMixtureOfSpoiltValuesLeavesAPlayableGame) {
  for (const int seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    std::mt19937 chance(seed);
    Spoil([&](const Store::Value& value) {
      const std::size_t pick = chance() % (std::size(kSpoilings) + 1);
      return pick == std::size(kSpoilings) ? value : kSpoilings[pick].Of(value);
    });
    PlayOn();
  }
}

}  // namespace
}  // namespace scenes
