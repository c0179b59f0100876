/*
 * Turns the deck's data into cards with pictures and draws from them, failing on the data node
 * when something in it is wrong.
 */
#include "computer/gambling/playing_card.h"

#include "engine/core/random.h"
#include "engine/model/models.h"

namespace computer {
namespace {

engine::Picture PictureOf(const engine::DataNode& node, std::string_view attribute) {
  engine::Models& models = *engine::Models::Instance;
  const std::string name = node.Text(attribute);
  // Checked before UseOf, so a wrong name is reported at its own attribute.
  if (!models.Has(name)) node.Fail(attribute, "is not a model");
  return models.PictureOf(models.UseOf(name), kCardPixels);
}

}  // namespace

std::vector<PlayingCard> LoadPlayingCards(const engine::DataNode& deck) {
  std::vector<PlayingCard> cards;
  for (const engine::DataNode& node : deck.children) {
    node.ExpectKind("card");
    cards.push_back({PictureOf(node, "model"), node.Get<int>("value"), node.Get("ace", false)});
  }
  // DrawCard needs at least one card to pick from.
  if (cards.empty()) deck.Fail("has no cards");
  return cards;
}

engine::Picture CardBackPicture(const engine::DataNode& deck) { return PictureOf(deck, "back"); }

// The result refers into the deck, which must outlive it.
const PlayingCard& DrawCard(const std::vector<PlayingCard>& deck) { return engine::RandomPick(deck); }

}  // namespace computer
