#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/shared.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "player/items/item.h"
#include "player/items/parts.h"

namespace home {

/// The spots of a home that its cats walk between, on its floor: `<cat-walk-points points="x z, x z"/>`.
/// A cat never heads for the same spot twice in a row, so a home must have two at least.
class CatWalkPoints : public engine::Component {
 public:
  CatWalkPoints(engine::Object& object, const engine::DataNode& node);

  /// In the world.
  std::vector<engine::Vec3> Points() const;

 private:
  std::vector<engine::Vec2> points;
};

/// A cat on sale in the cat shop, in data: `<buyable-cat item="cat1" price="350" idle="1"/>`, where idle
/// is how it waits, as a cat's "idlecount".
class BuyableCat : public engine::Component {
 public:
  BuyableCat(engine::Object& object, const engine::DataNode& node);

  const int price;
  const player::Item& catItem;
};

/// The cats' tuning, the spots of the homes, and the shop's cats.
class CatManager : public engine::Component, public engine::Shared<CatManager> {
 public:
  struct Speeds {
    float walkSpeed;
    float runSpeed;
    float stopSpeed;
  };

  /// The town's homes are its objects "home1" to "home5", each with its walk points.
  CatManager(engine::Object& object, engine::Object& town);

  /// The spots of a home, by its number; none for another number.
  std::span<const engine::Vec3> PointsOf(int houseNumber) const;
  /// Puts the cats for sale back on show.
  void Sleep();

  std::array<std::vector<engine::Vec3>, 5> catHomePositions;
  std::vector<engine::Sound> catMeows = engine::Sound::Family("catMeow");
  std::vector<engine::Object*> cats;
  engine::AgentSize catSize;
  Speeds speeds{};
};

/// The actions of a cat on sale and of a cat that the player has.
void BuyCat(engine::Object& shopCat);
void UseCat(player::Parts& part);

}  // namespace home
