/*
 * Tests the script language that the other tests use to play the game: its error messages, the
 * pictures it makes, repeated rounds, memory figures and the repeatability of a seeded game. Most
 * tests run scripts through the fixture and look at the printed text or at the failure thrown. The
 * seed test builds its own Game objects instead, since it compares whole runs with each other.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/stage.h"
#include "tests/engine/temporary_folder.h"
#include "tests/game_test_base.h"

namespace playtest {
namespace {

using testing::HasSubstr;

class Playtest : public GameTestBase {
 protected:
  // Returns the message of the failure a script ends with, or an empty text if it runs through. An
  // empty text holds none of the expected messages, so a script that wrongly succeeds fails its
  // case.
  std::string FailureOf(const std::string& lines) {
    try {
      Play(lines);
    } catch (const Failure& failure) {
      return failure.what();
    }
    return {};
  }
};

TEST_F(Playtest, ACommandThatCannotBeDoneNamesItsLineAndReason) {
  const struct {
    const char *script, *failure;
  } cases[] = {
      {"# a comment\n\nfly", "script:3: there is no command 'fly'"},
      {"wait soon", "SECONDS must be a number"},
      {"wait 1 2", "'2' is one word too many"},
      {R"(tap "Nowhere # at all")", R"(nothing reads "Nowhere # at all")"},
      {R"(tap "Continue")", "is disabled"},
      {"tap @QuitComplete", "does not show"},
      {"tap @StartGame:2", "does not show"},
      {"tap @nowhere/StartGame", "does not show"},
      {R"(type "hello")", "no field has the focus"},
      {"set coins int 9 \n expect key coins >= 10", "script:2: coins is '9', which is not >= 10"},
      {"until 0.1 text $language", R"(no text holds "english")"},
      {"include missing.play", "cannot be read"},
      {"tap @OpenOptionsPanel \n wait 0.5 \n tap @StartGame", "is covered"},
      {"sheet models.png bed-iron unicorn", "nothing matches 'unicorn'"},
  };
  for (const auto& [script, failure] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(failure));
}

TEST_F(Playtest, ASheetShowsEachModelOnceHoweverManyWordsNameIt) {
  const engine::TemporaryFolder folder;
  const auto columnsOf = [&](const std::string& words) {
    Play(fmt::format("sheet {} {}", folder.PathOf("sheet.png"), words));
    const std::string png = folder.Read("sheet.png");
    const auto byte = [&](int i) { return static_cast<unsigned char>(png.at(i)); };
    // A PNG holds its width in bytes 16 to 19, highest byte first, after the signature and the
    // head of the first chunk. The bytes are made unsigned beforehand, as a negative char would
    // spoil the sum. Each cell is 400 wide, so a sheet of one model gives 400 / 400 = 1.
    return (byte(16) << 24 | byte(17) << 16 | byte(18) << 8 | byte(19)) / 400;  // the width, in cells
  };
  EXPECT_EQ(columnsOf("bed-iron"), 1);
  // The last word matches a part of the same name, so three words still stand for one model.
  EXPECT_EQ(columnsOf("bed-iron bed-iron d-iro"), 1);
}

TEST_F(Playtest, APreviewFillsTheViewWithItsModelStandingOnTheLawn) {
  for (const char* model : {"toy-duck", "lamp-standard"}) {
    Play(fmt::format("preview {}", model));
    const engine::Camera* camera = engine::Camera::OnScreen();
    ASSERT_TRUE(camera) << model;
    engine::Bounds seen, lawn;
    engine::SceneRoot().ForEachBelow<engine::MeshRenderer>([&](const engine::MeshRenderer& renderer) {
      const engine::Bounds bounds = renderer.WorldBounds();
      // The lawn is told from the model by its size, more than 100 across, and is kept out of the
      // model's outline.
      if (bounds.Size().x > 100) return lawn.Include(bounds);
      // The three bits of corner choose between the smallest and largest x, y and z, so 0 to 7
      // visit all eight corners. Corner 5, for example, takes the largest x, the smallest y and
      // the largest z.
      for (int corner = 0; corner < 8; ++corner) {
        const auto pixel = camera->Project({(corner & 1 ? bounds.max : bounds.min).x,
                                            (corner & 2 ? bounds.max : bounds.min).y,
                                            (corner & 4 ? bounds.max : bounds.min).z});
        // Ends this call of the lambda only, and the walk over the other renderers goes on.
        ASSERT_TRUE(pixel) << model;
        seen.Include(engine::Vec3(*pixel, 0));
      }
    });
    const engine::Vec2 screen = camera->PictureSize();
    EXPECT_GT(seen.min.x, 0) << model;
    EXPECT_GT(seen.min.y, 0) << model;
    EXPECT_LT(seen.max.x, screen.x) << model;
    EXPECT_LT(seen.max.y, screen.y) << model;
    // The larger of the two shares is measured, so a tall, thin model may fill the height alone.
    EXPECT_GT(glm::max(seen.Size().x / screen.x, seen.Size().y / screen.y), 0.6f) << model << " looks small";
    EXPECT_NEAR(lawn.max.y, 0, 0.02f) << model << " stands on the lawn";
  }
}

// A round in which the flag is up for a moment only, and which says when it ends.
TEST_F(Playtest, ARepeatStopsAfterTheRoundInWhichItsConditionHeldEvenForAMoment) {
  const engine::TemporaryFolder folder;
  const std::string round =
      folder.Write("round.play", "set flag int 1 \n wait 0.1 \n set flag int 0 \n get flag");
  // Each round prints \"flag = 0\" once, at its end, so counting that text counts the completed
  // rounds. Stepping one past each match keeps the search from finding the same one again.
  const auto roundsIn = [](const std::string& printed) {
    int count = 0;
    for (std::size_t at = 0; (at = printed.find("flag = 0", at)) != std::string::npos; ++at) ++count;
    return count;
  };
  // The flag is back at 0 when the round ends, so the condition has to be watched during the
  // round. The round is still finished, as its one printed line shows.
  EXPECT_EQ(roundsIn(Play(fmt::format("repeat 5 {} until key flag == 1", round))), 1);
  EXPECT_EQ(roundsIn(Play(fmt::format("repeat 5 {} until key flag == 0", round))), 0) << "it held before";
  EXPECT_THAT(FailureOf(fmt::format("repeat 3 {} until key flag == 2", round)),
              HasSubstr("after 3 rounds of " + round + ", flag is '0', which is not == 2"));
  EXPECT_THAT(FailureOf(fmt::format("repeat 0 {} until key flag == 1", round)), HasSubstr("above 0"));
  EXPECT_THAT(FailureOf(fmt::format("repeat 2 {} while key flag == 1", round)), HasSubstr("'until' must"));
}

TEST_F(Playtest, MemoryCountsTheSceneAndTheStoreOnDisk) {
  // Finds name= in the printed line and reads the number behind it. std::stod stops at the first
  // character that doesn't belong to the number, so the rest of the line does no harm.
  const auto figure = [](const std::string& line, const std::string& name) {
    const std::size_t start = line.find(name + "=");
    EXPECT_NE(start, std::string::npos) << name << " in " << line;
    return std::stod(line.substr(start + name.size() + 1));
  };
  const std::string before = Play("memory");
  const std::string after = Play("set someKey int 1 \n wait 0.1 \n memory");
  EXPECT_GT(figure(before, "rss_mb"), 0);
  EXPECT_GT(figure(before, "heap_mb"), 0);
  EXPECT_GT(figure(before, "objects"), 0);
  EXPECT_EQ(figure(after, "store_keys"), figure(before, "store_keys") + 1);
  EXPECT_GT(figure(after, "store_kb"), 0);
}

TEST(PlaytestSeeds, TheSameSeedAndInputGiveTheSameGameDrawnOrNot) {
  // Plays one whole game and returns everything it printed. The look is the one line that differs
  // between runs of the same seed: an empty line does nothing, and a shot draws a picture, which
  // must change neither the game nor its output.
  const auto play = [](std::uint64_t seed, const char* look) {
    std::ostringstream printed;
    Game game({.seed = seed}, printed);
    game.RunLine("new-game");
    game.RunLine("stick 0.3 1 2");
    game.RunLine(look);
    for (const char* line : {"turn 100 10", "press Jump", "stick 0 1 3", "wait 70"}) game.RunLine(line);
    for (const char* line : {"state", "screen", "get money", "get cardmoney"}) game.RunLine(line);
    return printed.str();
  };
  const std::string plain = play(7, "");
  EXPECT_EQ(play(7, "shot /dev/null"), plain);
  EXPECT_NE(play(8, ""), plain);
}

}  // namespace
}  // namespace playtest
