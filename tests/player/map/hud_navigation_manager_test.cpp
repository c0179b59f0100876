/*
 * Checks which places of the town are marked and how their pins lie on the compass, the minimap,
 * the sign and the two big maps. The tests move or turn the player or switch kinds of places on
 * and off, then read either the markers of the navigation manager or the frames of the elements
 * drawn for them. Drawn pins and names are found as the active siblings of a named template.
 * Frames are compared in canvas units with half a unit of slack, so that rounding does not count
 * as a collision.
 */
#include "player/map/hud_navigation_manager.h"

#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "foundation/language.h"
#include "tests/game_test_base.h"

namespace player {
namespace {

using engine::Element;
using engine::Vec2;
using testing::UnorderedElementsAre;

class Navigation : public MainSceneTest {
 protected:
  // Gives one name per shown marker, so two shown places of the same kind would repeat the name
  // and fail the exact match.
  std::vector<std::string> Marked() const {
    std::vector<std::string> kinds;
    for (const Marker& marker : navigation.allHuds) {
      if (marker.isShown) kinds.push_back(marker.kind->name);
    }
    return kinds;
  }

  // An atm must be shown, as the result of the search is dereferenced unchecked. It returns a
  // reference into the manager's own list, so that tests can compare addresses to tell one atm
  // from another.
  const Marker& MarkedAtm() const {
    return *std::ranges::find_if(navigation.allHuds,
                                 [](auto& marker) { return marker.isShown && marker.kind->name == "atm"; });
  }

  /// Where the one pin that shows beside a template lies, from the middle of what holds it.
  static Vec2 PinBeside(std::string_view pattern) {
    // The pins hang beside their template under one parent. The first active one is taken, so the
    // answer is clear only while a single pin shows.
    for (const auto& pin : engine::SceneRoot().Find(pattern).Parent()->Children()) {
      const auto* element = pin->Get<Element>();
      if (element && pin->IsActive()) return element->Frame().Center() - element->Above()->Frame().Center();
    }
    // This records the failure without ending the test, so a value still has to be returned.
    ADD_FAILURE() << "no pin shows beside " << pattern;
    return {};
  }

  HudNavigationManager& navigation = *HudNavigationManager::Instance;
};

TEST_F(Navigation, TheNearestPlaceOfEachKindThatIsOnIsMarked) {
  game.RunFrames(2);
  EXPECT_THAT(Marked(), UnorderedElementsAre("house1", "atm", "zamazor", "dealer"));
  const Marker* atmAtHome = &MarkedAtm();

  // Switches one kind off by its toggle and another on by its pin on the map. The toggle of the
  // pharmacy must then read "on" as well.
  Play("teleport place:club\npress map\nwait 0.3\ntap @dealerToggle\ntap @pharmacyPin");
  EXPECT_THAT(Marked(), UnorderedElementsAre("house1", "atm", "zamazor", "pharmacy"));
  EXPECT_THAT(Play("screen"), testing::HasSubstr("@pharmacyToggle \"Pharmacy\" = on"));
  // From the club another atm is the nearest, so the mark has moved to a different marker of the
  // same kind.
  EXPECT_NE(&MarkedAtm(), atmAtHome);
  EXPECT_LT(glm::distance(MarkedAtm().Position(), navigation.PlayerPosition()), 15);

  navigation.CloseAllHuds();
  EXPECT_THAT(Marked(), testing::IsEmpty());
  // The player still stands at the club and only the base is moved to the spawn point. That the
  // first atm is marked again shows that distances are measured from the base.
  navigation.ChangeHudNavigationBase(engine::SceneRoot().Find("Spawn"), navigation.PlayerCamera());
  navigation.CheckAndOpenHuds();
  EXPECT_EQ(&MarkedAtm(), atmAtHome);
}

TEST_F(Navigation, CompassMinimapAndSignPointTheSameWay) {
  // Leaves only the club on, so that each view has the single pin that PinBeside relies on.
  for (MarkerKind& kind : navigation.kinds) navigation.SetKindOn(kind, kind.name == "club");
  Play("teleport place:park");
  const auto club = std::ranges::find(navigation.allHuds, true, &Marker::isShown);
  const engine::Vec3 way = club->Position() - navigation.PlayerPosition();
  // With x before z, atan2 gives the bearing from the z axis towards x. A way of (1, 0, 1) lies at
  // 45 degrees; with a heading of 15 the player turns by 30 and then faces the club.
  Play(fmt::format("turn {} 0", glm::degrees(std::atan2(way.x, way.z)) - navigation.Heading()));
  for (const char* view : {"compassPin", "minimapPin", "indicator"})
    EXPECT_NEAR(PinBeside(view).x, 0, 4) << view;
  // The player faces the club, so on the minimap its pin must lie straight ahead, which is towards
  // negative y.
  EXPECT_LT(PinBeside("minimapPin").y, -50);
  Play(fmt::format("expect text \"{:.0f} m\"", glm::length(way)));

  // A turn to the left must move the pin to the right in all three views.
  Play("turn -30 0");
  for (const char* view : {"compassPin", "minimapPin", "indicator"}) EXPECT_GT(PinBeside(view).x, 25) << view;
}

TEST_F(Navigation, TheCompassKeepsItsWindsAndItsPinsClearOfEachOther) {
  for (MarkerKind& kind : navigation.kinds) navigation.SetKindOn(kind, true);
  const auto inCanvas = [](const Element& element) {
    return engine::Rect{element.ToCanvas({}), element.Frame().size};
  };
  // Boxes that share a strip of at most half a unit either way only touch: 10 by 0.4 is no
  // overlap.
  const auto overlap = [](const engine::Rect& first, const engine::Rect& second) {
    const engine::Rect shared = first.Intersection(second);
    return shared.size.x > 0.5f && shared.size.y > 0.5f;
  };
  engine::Object& compass = engine::SceneRoot().Find("compass");
  int crowded = 0;  // pins that gave way
  std::size_t pinsSeen = 0;
  // Twelve turns of 30 degrees make the full circle. The turn comes before the check, so the
  // number in a message is 30 less than the angle turned so far.
  for (int turn = 0; turn < 360; turn += 30) {
    Play("turn 30 0");
    std::vector<std::pair<std::string, engine::Rect>> seen;
    for (const auto& wind : compass.Find("points").Children()) {
      if (wind->Get<engine::Text>() && wind->Require<Element>().Opacity() > 0)
        seen.emplace_back(wind->Get<engine::Text>()->GetText(), inCanvas(wind->Require<Element>()));
    }
    // The winds stand first in the list, and this count marks where the pins and their distances
    // begin.
    const std::size_t winds = seen.size();
    for (const auto& pin : compass.Find("compassPin").Parent()->Children()) {
      if (!pin->IsActive() || !pin->Get<Element>()) continue;
      // A pin that gave way stays active but is fully faded, so it is counted and takes no part in
      // the comparison.
      if (pin->Require<Element>().Opacity() <= 0) {
        ++crowded;
        continue;
      }
      const auto& distance = pin->Find<engine::Text>("distanceTxt");
      seen.emplace_back("the pin at " + distance.GetText(), inCanvas(pin->Find<Element>("pinDisc")));
      // The distance can be hidden while its disc still shows, so it is a box of its own.
      if (distance.Opacity() > 0) seen.emplace_back(distance.GetText(), inCanvas(distance));
    }
    pinsSeen += seen.size() - winds;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      // Starts past the winds, so that two winds are not compared with each other. With four
      // winds, box 1 is compared from box 4 on, and box 5 from box 6 on.
      for (std::size_t j = std::max(i + 1, winds); j < seen.size(); ++j)
        EXPECT_FALSE(overlap(seen[i].second, seen[j].second))
            << seen[i].first << " and " << seen[j].first << " at " << turn;
    }
  }
  // Makes sure that the loops above had something to compare. Discs and distances both count.
  EXPECT_GT(pinsSeen, 20u);
  EXPECT_GT(crowded, 0) << "with every kind on, the pins crowd somewhere";
}

TEST_F(Navigation, BothMapsSpreadTheirPinsAndKeepEveryNameWholeOnTheirSheet) {
  // Converts both corners, so that the size is in canvas units too if a map scales what it holds.
  const auto inCanvas = [](const Element& element) {
    return engine::Rect{element.ToCanvas({}), element.ToCanvas(element.Frame().size) - element.ToCanvas({})};
  };
  const auto overlap = [](const engine::Rect& first, const engine::Rect& second) {
    const engine::Rect shared = first.Intersection(second);
    return shared.size.x > 0.5f && shared.size.y > 0.5f;
  };
  const auto within = [](const engine::Rect& inner, const engine::Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.position, outer.position - 0.5f)) &&
           glm::all(glm::lessThanEqual(inner.End(), outer.End() + 0.5f));
  };
  const auto check = [&](std::string_view mapName, const std::string& when) {
    engine::Object& map = engine::SceneRoot().Find(mapName);
    const engine::Rect sheet = inCanvas(map.Find<Element>("mapSheet"));
    std::vector<engine::Rect> discs, names;  // the discs are round
    for (const auto& pin : map.Find("mapPin").Parent()->Children()) {
      if (pin->IsActive() && pin->Get<Element>()) discs.push_back(inCanvas(pin->Find<Element>("pinDisc")));
    }
    for (const auto& name : map.Find("placeName").Parent()->Children()) {
      if (name->IsActive() && name->Get<Element>()) names.push_back(inCanvas(name->Require<Element>()));
    }
    // With too few names the comparisons below would pass without having tested much.
    EXPECT_GT(names.size(), 3u) << mapName << when;
    for (std::size_t i = 0; i < discs.size(); ++i) {
      EXPECT_TRUE(within(discs[i], sheet)) << mapName << " pin " << i << when;
      // Round discs are apart when their centres are at least the sum of their radii apart. Two
      // discs 24 wide need 24, less the slack of 0.5.
      for (std::size_t j = i + 1; j < discs.size(); ++j)
        EXPECT_GE(glm::distance(discs[i].Center(), discs[j].Center()),
                  (discs[i].size.x + discs[j].size.x) / 2 - 0.5f)
            << mapName << " pins " << i << " and " << j << when;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_TRUE(within(names[i], sheet)) << mapName << " name " << i << when;
      for (std::size_t j = i + 1; j < names.size(); ++j)
        EXPECT_FALSE(overlap(names[i], names[j])) << mapName << " names " << i << " and " << j << when;
    }
  };
  for (const char* language : {"english", "russian"}) {
    // Set only stores the choice; the next call puts it into effect. The names differ in length
    // between the languages, so the layout is checked in both.
    foundation::kLanguage.Set(language);
    foundation::ApplyStoredLanguage();
    const std::string when = std::string(" in ") + language;
    Play("press map \n wait 0.5");
    check("townMap", when);
    // Leaves the town map before taking out the phone, then waits for the button, which has to be
    // there before it can be tapped.
    Play("key Escape \n wait 0.5 \n press phone \n until 5 thing name:OpenBigMapButtons");
    Play("tap @OpenBigMapButtons \n wait 0.5");
    check("phoneMap", when);
    // Puts the phone away, so that the next language starts from the open game again.
    Play("press phone \n wait 0.5");
  }
}

}  // namespace
}  // namespace player
