/*
 * Checks the team shooter's map and soldier models without playing a match. The fixture puts the
 * map into a world of its own and builds a navigation mesh from the map's physics, and the tests
 * then query the two by the markers placed in the map. Spawn and patrol markers must lie on
 * walkable ground and be joined by complete paths, while the camps must be hidden from each other.
 * The last test drops both soldier models as ragdolls with the limbs that people use.
 */
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/stage.h"
#include "games/game_world.h"
#include "tests/engine/stage_test_base.h"
#include "tests/game_test_base.h"

namespace games {
namespace {

using engine::Object;
using engine::Vec3;

/// The markers of that name anywhere below, in the order of the tree.
std::vector<const Object*> Named(const Object& within, std::string_view name) {
  // Goes depth first, with a match before the matches below it. The pointers belong to the tree
  // and last only as long as its objects do.
  std::vector<const Object*> found;
  for (const auto& child : within.Children()) {
    if (child->name == name) found.push_back(child.get());
    for (const Object* below : Named(*child, name)) found.push_back(below);
  }
  return found;
}

/// The team shooter's map alone, in a world of its own.
class ShooterMap : public GameTestBase {
 protected:
  ShooterMap() {
    world.SetActive(true);
    game.RunFrames(2);
    // The mesh is built from the map's colliders, so this comes after the world is active and has
    // run for two frames. That is why ground is optional and not filled among the initializers.
    ground.emplace(engine::Physics::Of(map), engine::NavOptions{.agentRadius = 0.35f, .agentHeight = 1.8f});
  }

  Object& world = AddGameWorld(engine::SceneRoot(), "shooter");
  // Must stay below world, as members are initialized in the order of their declaration and the
  // copy goes into world.
  Object& map = engine::Models::Instance->Get("countarstrika-map").Copy(world);
  std::optional<engine::NavMesh> ground;
};

TEST_F(ShooterMap, BotsWalkFromEitherCampToEveryPatrolPointAndEitherCampReachesTheOther) {
  // A marker may be a little above or below the ground, but sideways it has to be within 0.05 of a
  // walkable point; one too close to a wall for the agent's radius fails. ASSERT_TRUE leaves this
  // lambda only, and the other markers are still checked.
  const auto stands = [&](const Object& marker) {
    const Vec3 at = marker.Position();
    const std::optional<Vec3> standing = ground->NearestPoint(at, 0.5f);
    ASSERT_TRUE(standing.has_value()) << marker.Path();
    EXPECT_LT(glm::distance(Vec3(standing->x, 0, standing->z), Vec3(at.x, 0, at.z)), 0.05f) << marker.Path();
  };
  const auto walks = [&](const Object& from, const Object& to) {
    // A path that ends short of its goal counts as a failure.
    EXPECT_TRUE(ground->FindPath(from.Position(), to.Position()).isComplete)
        << "from " << from.Position().x << " " << from.Position().z << " to " << to.Position().x << " "
        << to.Position().z;
  };
  const std::vector<const Object*> points = Named(map, "patrolPoint");
  EXPECT_EQ(Named(map, "tSpawn").size(), 5u);
  EXPECT_EQ(Named(map, "ctSpawn").size(), 5u);
  EXPECT_GE(points.size(), 10u);
  for (const std::string_view name : {"tSpawn", "ctSpawn", "patrolPoint"}) {
    for (const Object* marker : Named(map, name)) stands(*marker);
  }

  const Object& rebels = map.Find("terorSpawnPoint");
  const Object& swat = map.Find("antiTerrorSpawnPoint");
  stands(rebels);
  stands(swat);
  walks(rebels, swat);
  walks(swat, rebels);
  for (const Object* point : points) {
    walks(rebels, *point);
    walks(swat, *point);
  }
}

TEST_F(ShooterMap, NeitherCampSeesTheOther) {
  // Or the bots would shoot each other down in the first seconds of a round.
  std::vector<const Object*> rebels = Named(map, "tSpawn");
  rebels.push_back(&map.Find("terorSpawnPoint"));
  std::vector<const Object*> swat = Named(map, "ctSpawn");
  swat.push_back(&map.Find("antiTerrorSpawnPoint"));
  for (const Object* rebel : rebels) {
    for (const Object* soldier : swat) {
      // Three heights, so that a low wall or a gap higher up is noticed too. With six markers a
      // side this makes 6 * 6 * 3 = 108 lines, and each has to hit something.
      for (const float eyes : {1.0f, 1.7f, 2.2f}) {
        const Vec3 from = rebel->Position() + Vec3(0, eyes, 0);
        const Vec3 to = soldier->Position() + Vec3(0, eyes, 0);
        EXPECT_TRUE(engine::Physics::Of(map).Linecast(from, to).has_value())
            << "from " << from.x << " " << from.z << " to " << to.x << " " << to.z << " at " << eyes;
      }
    }
  }
}

TEST_F(ShooterMap, ASoldierOfEitherSideFallsLimpAsTownPeopleDo) {
  // The same limb data as for people in the town, so the soldier's figure needs bones that fit it.
  const auto limbs = engine::Ragdoll::ReadLimbs(engine::LoadData("tuning/people.xml").Child("ragdoll"));
  for (const std::string model : {"countarstrika-soldier-t", "countarstrika-soldier-ct"}) {
    SCOPED_TRACE(model);
    Object& soldier = engine::Models::Instance->Get(model).Copy(world);
    soldier.SetPosition({-30, 0, -2});
    Object& figure = soldier.Find("Figure");
    engine::Ragdoll& ragdoll = figure.Add<engine::Ragdoll>(limbs);
    game.RunFrames(2);
    // As a bot dies, its animator lets go of the limbs.
    figure.Require<engine::Animator>().SetEnabled(false);
    ragdoll.Fall({}, {0, 0, 300}, figure.Find("head").Position());
    game.RunFrames(180);
    // A head still above half a metre after 180 frames means that the body was left standing or
    // hanging.
    EXPECT_LT(figure.Find("head").Position().y, 0.5f);
    soldier.Destroy();
    // Lets the destroyed soldier leave the world before the next one is put at the same place.
    game.RunFrames();
  }
}

}  // namespace
}  // namespace games
