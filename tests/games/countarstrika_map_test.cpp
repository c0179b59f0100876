#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/stage.h"
#include "games/game_world.h"
#include "tests/engine/stage_test_base.h"
#include "tests/game_test_base.h"

namespace games {
namespace {

using engine::Object;
using engine::Vec3;

/// The team shooter's map alone, in a world of its own.
class ShooterMap : public GameTestBase {
 protected:
  ShooterMap() {
    world.SetActive(true);
    game.RunFrames(2);
    ground.emplace(engine::Physics::Of(map), engine::NavOptions{.agentRadius = 0.35f, .agentHeight = 1.8f});
  }

  Object& world = AddGameWorld(engine::SceneRoot(), "shooter");
  Object& map = engine::Models::Instance->Get("countarstrika-map").Copy(world);
  std::optional<engine::NavMesh> ground;
};

TEST_F(ShooterMap, EveryBotWalksItsRouteFromItsCampAndEitherCampReachesTheOther) {
  const auto stands = [&](const Object& marker) {
    const Vec3 at = marker.Position();
    const std::optional<Vec3> standing = ground->NearestPoint(at, 0.5f);
    ASSERT_TRUE(standing.has_value()) << marker.Path();
    EXPECT_LT(glm::distance(Vec3(standing->x, 0, standing->z), Vec3(at.x, 0, at.z)), 0.05f) << marker.Path();
  };
  const auto walks = [&](Vec3 from, const Object& to) {
    const engine::NavPath path = ground->FindPath(from, to.Position());
    EXPECT_TRUE(path.isComplete) << "to " << to.Path() << " from " << from.x << " " << from.z;
  };

  for (const std::string side : {"t", "ct"}) {
    for (int i = 1; i <= 5; ++i) stands(map.Find(fmt::format("{}Spawn{}", side, i)));
    for (int bot = 1; bot <= 5; ++bot) {
      const Object& route = map.Find(fmt::format("{}Bot{}Route", side, bot));
      ASSERT_GE(route.Children().size(), 2u) << route.Path();
      Vec3 from = map.Find(fmt::format("{}Spawn{}", side, bot)).Position();
      for (const auto& point : route.Children()) {
        stands(*point);
        walks(from, *point);
        from = point->Position();
      }
    }
  }
  const Object& rebels = map.Find("terorSpawnPoint");
  const Object& swat = map.Find("antiTerrorSpawnPoint");
  stands(rebels);
  stands(swat);
  walks(rebels.Position(), swat);
  walks(swat.Position(), rebels);
}

TEST_F(ShooterMap, ASoldierOfEitherSideFallsLimpAsTownPeopleDo) {
  const auto limbs = engine::Ragdoll::ReadLimbs(engine::LoadData("tuning/people.xml").Child("ragdoll"));
  for (const std::string model : {"countarstrika-soldier-t", "countarstrika-soldier-ct"}) {
    SCOPED_TRACE(model);
    Object& soldier = engine::Models::Instance->Get(model).Copy(world);
    soldier.SetPosition({-30, 0, -2});
    EXPECT_EQ(soldier.tag, "CsEnemy");
    Object& figure = soldier.Find("Figure");
    engine::Ragdoll& ragdoll = figure.Add<engine::Ragdoll>(limbs);
    game.RunFrames(2);
    // As a bot dies: its own capsule and its walking give way to the limbs.
    soldier.Require<engine::Collider>().SetEnabled(false);
    soldier.Require<engine::NavAgent>().SetEnabled(false);
    figure.Require<engine::Animator>().SetEnabled(false);
    ragdoll.Fall({}, {0, 0, 300}, figure.Find("head").Position());
    game.RunFrames(180);
    EXPECT_LT(figure.Find("head").Position().y, 0.5f);
    soldier.Destroy();
    game.RunFrames();
  }
}

}  // namespace
}  // namespace games
