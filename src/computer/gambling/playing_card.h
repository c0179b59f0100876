#pragma once

#include <vector>

#include "engine/data/data_node.h"
#include "engine/render/texture.h"

namespace computer {

/// A card of the card sites' deck.
struct PlayingCard {
  engine::Picture cardSprite;
  int cardValue = 0;
  bool isA = false;
};

/// Pixels across a card's picture: sharp at the size the tables show them.
inline constexpr int kCardPixels = 320;

/// The deck of `tuning/playing_cards.xml`: `<card model="card-hearts-a" value="11" ace="true"/>` for each
/// card.
std::vector<PlayingCard> LoadPlayingCards(const engine::DataNode& deck);
/// The picture of a card's back, named by the deck's `back`.
engine::Picture CardBackPicture(const engine::DataNode& deck);

/// Any card of the deck, as if from a shoe that never runs out: each draw forgets the ones before.
const PlayingCard& DrawCard(const std::vector<PlayingCard>& deck);

}  // namespace computer
