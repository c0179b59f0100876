#include "vehicles/people.h"

#include <fmt/format.h>

#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "engine/physics/body.h"
#include "engine/scene/stage.h"
#include "tests/game_test_base.h"
#include "vehicles/club.h"
#include "vehicles/rear_wheel_drive.h"

namespace vehicles {
namespace {

using engine::Object;
using engine::Vec3;

/// The town without its own people, so that those of a test walk alone.
class TownPeople : public MainSceneTest {
 protected:
  TownPeople() {
    for (People* other : engine::FindAll<People>()) other->object.Destroy();
    game.RunFrames();
  }

  /// On the pavement of Maple Street, walking between points along it, from that place on.
  People& NewPedestrian(Vec3 at, std::initializer_list<float> along = {0, 0.5f}) {
    std::string points;
    for (const float x : along) points += fmt::format(R"(<walk at="{} {} {}"/>)", at.x + x, at.y, at.z);
    const engine::DataNode use = engine::ParseXml(
        fmt::format(R"(<pedestrian look="2"><people walk-speed="1.3">{}</people></pedestrian>)", points));
    Object& pedestrian = engine::Models::Instance->Get(use).Copy(engine::SceneRoot());
    game.RunFrames(2);
    return pedestrian.Require<People>();
  }

  /// Something heavy that runs into the pedestrian's side at that speed, along +X, with nothing to slow it:
  /// it is thrown so that it is at the top of its flight as it meets them. A car's body hears the meeting
  /// as a car's does.
  Object& Launch(const People& pedestrian, float kmh, bool isCar = true) {
    const float speed = kmh / 3.6f, gap = 0.6f;
    const float flight = gap / speed;
    Object& car = engine::SceneRoot().AddChild("Car");
    car.SetPosition(pedestrian.object.Position() + Vec3(-gap - 0.3f - 0.8f, 0.4f, 0));
    car.Add<engine::Collider>(engine::ColliderPiece{engine::BoxShape{{1.6f, 0.6f, 1.6f}}});
    auto& body = car.Add<engine::Body>(1200);
    body.SetVelocity({speed, 9.81f * flight, 0});
    if (isCar) car.Add<CarBody>(*engine::FindAll<RearWheelDrive>().front());
    return car;
  }

  static constexpr Vec3 kPavement{-28, 0, -31.5f};
};

TEST_F(TownPeople, AreKnockedDownByWhatHitsThemAtTenKilometresAnHourOrMore) {
  for (const float kmh : {9.7f, 10.3f, 40.0f}) {
    SCOPED_TRACE(kmh);
    People& pedestrian = NewPedestrian(kPavement);
    const Vec3 standing = pedestrian.object.Position();
    Object& car = Launch(pedestrian, kmh);
    game.RunSeconds(0.6f);
    const bool falls = kmh >= 10;
    EXPECT_EQ(pedestrian.peopleEnum, falls ? PeopleEnum::Dead : PeopleEnum::Idle);
    EXPECT_EQ(pedestrian.ragdoll.IsLimp(), falls);
    EXPECT_EQ(pedestrian.anim.IsEnabled(), !falls);
    EXPECT_EQ(pedestrian.myAgent.IsEnabled(), !falls);
    EXPECT_EQ(pedestrian.m_collider.IsEnabled(), !falls);
    if (falls) {
      // Down, thrown the way the car went, and down for good.
      game.RunSeconds(20);
      const Vec3 head = pedestrian.object.Find("head").Position();
      EXPECT_LT(head.y, 0.6f);
      EXPECT_GT(head.x, standing.x);
      EXPECT_EQ(pedestrian.peopleEnum, PeopleEnum::Dead);
    }
    car.Destroy();
    pedestrian.object.Destroy();
    game.RunFrames();
  }
}

TEST_F(TownPeople, StandWhatIsNoCarHowFastSoever) {
  People& pedestrian = NewPedestrian(kPavement);
  Launch(pedestrian, 40, false);
  game.RunSeconds(0.6f);
  EXPECT_EQ(pedestrian.peopleEnum, PeopleEnum::Idle);
}

TEST_F(TownPeople, AreThrownByTheSpeedOfWhatHitThemWhereverItsMiddleIs) {
  // The direction runs from the middle of what hit them to where it did, whose length tells nothing.
  const struct { float kmh, reach; } hits[] = {{20, 0.5f}, {20, 3}, {40, 1}};
  std::vector<float> thrown;
  for (const auto& [kmh, reach] : hits) {
    People& pedestrian = NewPedestrian(kPavement + Vec3(thrown.size() * 6.0f, 0, 0));
    const Vec3 point = pedestrian.object.Position() + Vec3(-0.3f, 0.6f, 0);
    const float walking = pedestrian.myAgent.Velocity().x;
    pedestrian.HitPeople({reach, 0, 0}, kmh, point);
    game.RunFrames();
    // How the body as a whole moves on.
    float momentum = 0, mass = 0;
    for (const engine::Body* limb : pedestrian.ragdoll.Bodies()) {
      momentum += limb->Mass() * limb->Velocity().x;
      mass += limb->Mass();
    }
    thrown.push_back(momentum / mass - walking);
  }
  EXPECT_NEAR(thrown[0], thrown[1], 0.1f);
  EXPECT_NEAR(thrown[2], thrown[0] * 2, 0.3f);
  EXPECT_GT(thrown[0], 2);
}

TEST_F(TownPeople, WithTwoPointsWalkToAndFroAndStopAtEach) {
  People& pedestrian = NewPedestrian(kPavement, {0, 6});
  std::vector<int> visited{pedestrian.randomWalkValue};
  int reached = 0;
  int stoppedFrames = 0;
  game.RunUntil(150, [&] {
    if (pedestrian.randomWalkValue != visited.back()) visited.push_back(pedestrian.randomWalkValue);
    stoppedFrames = pedestrian.speed == pedestrian.stopSpeed ? stoppedFrames + 1 : 0;
    // The animator hears of the stop in the frame after it.
    if (stoppedFrames == 2) {
      const Vec3 goal = pedestrian.peopleWalkingPositions[pedestrian.randomWalkValue];
      reached += glm::distance(pedestrian.object.Position(), goal) < 1.2f;
      EXPECT_FALSE(pedestrian.anim.GetBool("walk"));
      EXPECT_EQ(pedestrian.anim.GetInt("idlevalue"), pedestrian.idleValue);
    }
    return visited.size() >= 5;
  });
  ASSERT_GE(visited.size(), 5u);
  for (std::size_t i = 1; i < visited.size(); ++i) EXPECT_NE(visited[i], visited[i - 1]);
  EXPECT_GE(reached, 3);
}

TEST_F(TownPeople, NeedTwoWalkingPointsOrMoreAsTheDataLoads) {
  for (const char* use : {R"(<pedestrian><people><walk at="0 0 0"/></people></pedestrian>)",
                          R"(<pedestrian><people/></pedestrian>)",
                          R"(<club-dancer><dancer><walk at="1 0 1"/></dancer></club-dancer>)"}) {
    SCOPED_TRACE(use);
    EXPECT_THROW(engine::Models::Instance->Get(engine::ParseXml(use)).Copy(engine::SceneRoot()),
                 engine::DataError);
  }
}

TEST_F(TownPeople, AreAllAboutTheTownAndTheClubsDancersAreClothed) {
  engine::Object& town = engine::SceneRoot().Find("town");
  int dancers = 0;
  town.ForEachBelow<Stripper>([&](const Stripper& dancer) {
    ++dancers;
    EXPECT_GE(dancer.walkPositions.size(), 2u);
  });
  EXPECT_EQ(dancers, 2);

  // Every dancer wears a long-sleeved top and trousers or a long skirt, in colours that are no skin's.
  const engine::DataNode models = engine::LoadData("models/people/town_people.xml");
  int figures = 0;
  for (const engine::DataNode& model : models.children) {
    if (model.Text("name") != "club-dancer") continue;
    for (const engine::DataNode& figure : model.children) {
      if (figure.kind != "figure") continue;
      ++figures;
      EXPECT_NE(figure.Text("top", "tee"), "tee") << figure.Where();
      EXPECT_NE(figure.Text("legs", "trousers"), "shorts") << figure.Where();
      for (const char* colour : {"topColor", "legColor"})
        EXPECT_FALSE(figure.Text(colour, "").starts_with("skin")) << figure.Where();
    }
  }
  EXPECT_GE(figures, 2);
}

TEST_F(TownPeople, TheClubsSongSwellsWhileThePlayerIsInside) {
  StripClub& club = engine::SceneRoot().Find("town").Find("ClubMusic").Require<StripClub>();
  Play("teleport name:Club");
  EXPECT_FALSE(club.playerEnterClub);
  EXPECT_EQ(club.clubSong.volume, 0);
  Play("walk-to name:MirrorBall");
  EXPECT_TRUE(club.playerEnterClub);
  game.RunSeconds(1);
  EXPECT_NEAR(club.clubSong.volume, 1, 0.01f);

  Play("teleport name:Entrance\nwalk-to name:Atm");
  EXPECT_FALSE(club.playerEnterClub);
  const float leaving = club.clubSong.volume;
  game.RunSeconds(0.5f);
  EXPECT_NEAR(club.clubSong.volume, std::max(0.0f, leaving - 0.25f), 0.02f);
}

}  // namespace
}  // namespace vehicles
