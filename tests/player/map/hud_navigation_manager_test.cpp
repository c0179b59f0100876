#include "player/map/hud_navigation_manager.h"

#include "engine/ui/element.h"
#include "tests/game_test_base.h"

namespace player {
namespace {

using engine::Element;
using engine::Vec2;
using testing::UnorderedElementsAre;

class Navigation : public MainSceneTest {
 protected:
  std::vector<std::string> Marked() const {
    std::vector<std::string> kinds;
    for (const Marker& marker : navigation.allHuds) {
      if (marker.isShown) kinds.push_back(marker.kind->name);
    }
    return kinds;
  }

  const Marker& MarkedAtm() const {
    return *std::ranges::find_if(navigation.allHuds,
                                 [](auto& marker) { return marker.isShown && marker.kind->name == "atm"; });
  }

  /// Where the one pin that shows beside a template lies, from the middle of what holds it.
  static Vec2 PinBeside(std::string_view pattern) {
    for (const auto& pin : engine::SceneRoot().Find(pattern).Parent()->Children()) {
      const auto* element = pin->Get<Element>();
      if (element && pin->IsActive()) return element->Frame().Center() - element->Above()->Frame().Center();
    }
    ADD_FAILURE() << "no pin shows beside " << pattern;
    return {};
  }

  HudNavigationManager& navigation = *HudNavigationManager::Instance;
};

TEST_F(Navigation, TheNearestPlaceOfEachKindThatIsOnIsMarked) {
  game.RunFrames(2);
  EXPECT_THAT(Marked(), UnorderedElementsAre("house1", "atm", "zamazor", "dealer"));
  const Marker* atmAtHome = &MarkedAtm();

  Play("teleport place:club\npress map\nwait 0.3\ntap @dealerToggle\ntap @pharmacyPin");
  EXPECT_THAT(Marked(), UnorderedElementsAre("house1", "atm", "zamazor", "pharmacy"));
  EXPECT_THAT(Play("screen"), testing::HasSubstr("@pharmacyToggle \"Pharmacy\" = on"));
  EXPECT_NE(&MarkedAtm(), atmAtHome);
  EXPECT_LT(glm::distance(MarkedAtm().Position(), navigation.PlayerPosition()), 15);

  navigation.CloseAllHuds();
  EXPECT_THAT(Marked(), testing::IsEmpty());
  navigation.ChangeHudNavigationBase(engine::SceneRoot().Find("Spawn"), navigation.PlayerCamera());
  navigation.CheckAndOpenHuds();
  EXPECT_EQ(&MarkedAtm(), atmAtHome);
}

TEST_F(Navigation, CompassMinimapAndSignPointTheSameWay) {
  for (MarkerKind& kind : navigation.kinds) navigation.SetKindOn(kind, kind.name == "club");
  Play("teleport place:park");
  const auto club = std::ranges::find(navigation.allHuds, true, &Marker::isShown);
  const engine::Vec3 way = club->Position() - navigation.PlayerPosition();
  Play(fmt::format("turn {} 0", glm::degrees(std::atan2(way.x, way.z)) - navigation.Heading()));
  for (const char* view : {"compassPin", "minimapPin", "indicator"})
    EXPECT_NEAR(PinBeside(view).x, 0, 4) << view;
  EXPECT_LT(PinBeside("minimapPin").y, -50);
  Play(fmt::format("expect text \"{:.0f} m\"", glm::length(way)));

  Play("turn -30 0");
  for (const char* view : {"compassPin", "minimapPin", "indicator"}) EXPECT_GT(PinBeside(view).x, 25) << view;
}

}  // namespace
}  // namespace player
