/*
 * Reads the store's games from a data file, checks each entry as it is read, and hands out one
 * shared table. GameTable loads it on the first call, and FindGame searches that same table.
 */
#include "computer/store/game_table.h"

#include <algorithm>
#include <vector>

#include "engine/data/data_files.h"
#include "engine/model/models.h"

namespace computer {
namespace {

/// Other features compare ids by their first characters, and count a shorter one as no game.
constexpr std::size_t kShortestId = 3;

std::vector<GameEntry> ReadGames(const engine::DataNode& games) {
  std::vector<GameEntry> table;
  for (const engine::DataNode& node : games.children) {
    node.ExpectKind("game");
    // This reference holds for the current round only, since the next emplace_back may move the
    // entries.
    GameEntry& game = table.emplace_back(GameEntry{
        .gameName = node.Text("name"),
        .id = node.Text("id"),
        .shownName = node.Text("shown"),
        .description = node.Text("description"),
        .price = node.Get<int>("price"),
        .gameGB = node.Get<float>("gb"),
        .cover = node.Text("cover"),
        .color = node.Get<engine::Color>("color"),
    });
    if (game.id.size() < kShortestId) node.Fail("id", "needs three characters at least");
    if (game.price < 0) node.Fail("price", "cannot be below 0");
    // Written as a negation so that NaN fails too; a test for 0 or less would let it pass.
    if (!(game.gameGB > 0)) node.Fail("gb", "must be above 0");
    if (!engine::Models::Instance->Has(game.cover)) node.Fail("cover", "is not a model");
    // The new entry is already in the table, so its own address is left out of the search.
    const auto same = [&](const GameEntry& other) {
      return &other != &game && (other.id == game.id || other.gameName == game.gameName);
    };
    if (std::ranges::any_of(table, same)) node.Fail("name", "or its id is another game's");
  }
  games.RejectUnread();
  if (table.empty()) games.Fail("needs a game at least");
  return table;
}

}  // namespace

std::span<const GameEntry> GameTable() {
  // Built once, at the first call, so engine::Models::Instance has to exist by then. The table
  // never changes afterwards, which keeps spans and FindGame's pointers valid.
  static const std::vector<GameEntry> table = ReadGames(engine::LoadData("tuning/games.xml"));
  return table;
}

const GameEntry* FindGame(std::string_view id) {
  const auto games = GameTable();
  const auto found = std::ranges::find(games, id, &GameEntry::id);
  return found == games.end() ? nullptr : &*found;
}

}  // namespace computer
