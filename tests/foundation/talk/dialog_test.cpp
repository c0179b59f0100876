/*
 * Checks Tovrin's dialog as data, then plays a part of it, then feeds broken dialogs to the
 * loader. The first test walks the tree of answers without running the game, while the second
 * follows the timing of the turns and the camera.
 */
#include "engine/data/data_files.h"
#include "engine/render/camera.h"
#include "foundation/talk/dialog_line.h"
#include "foundation/talk/mad_tovrin.h"
#include "player/player_controller.h"
#include "tests/game_test_base.h"

namespace foundation {
namespace {

class Conversation : public MainSceneTest {
 protected:
  engine::Object& tovrin = engine::SceneRoot().Find("Tovrin");
};

/// Whether the conversation can end without the speaker having said the word.
bool CanMiss(std::string_view word, const DialogScriptable& node) {
  // Searches depth first for a road to an end that avoids the word. A reply that contains the word
  // closes its branch, and an answer that leads back to its own node is passed over. A longer ring
  // of nodes without the word would never finish.
  return std::ranges::any_of(node.answers, [&](const DialogScriptable::Answer& answer) {
    if (!answer.next) return true;
    return answer.next != &node && answer.npcMessage.find(word) == std::string::npos &&
           CanMiss(word, *answer.next);
  });
}

TEST_F(Conversation, EveryRoadTellsWhatToDoNext) {
  for (const char* word : {"trunk", "desk", "stream"}) {
    EXPECT_FALSE(CanMiss(word, *tovrin.Require<DialogLine>().playerDialog)) << word;
  }
}

TEST_F(Conversation, ItTakesTheViewAndTheLegsAndGoesTurnByTurn) {
  Play("teleport name:Tovrin");
  tovrin.Require<MadTovrin>().Talk();
  // Each turn must hold for 3.2 seconds and give way to the next within another 0.6.
  Play(R"(
    wait 0.5
    tap "Are you all right?"
    until 0.3 text "I heard a bang"
    expect no-text "Keep it down!"
    wait 3.2
    expect no-text "Never better"
    until 0.6 text "Tovrin: Never better"
    wait 3.2
    expect no-text "What was wrong"
    until 0.6 text "What was wrong"
    expect no-text "Keep it down!"
  )");
  EXPECT_TRUE(player::PlayerController::Instance->freezed);
  const engine::Vec3 view = engine::Camera::OnScreen()->object.Position();
  EXPECT_LT(glm::distance(view, tovrin.Find("tovrinTalkingPoint").Position()), 0.01f);
}

TEST_F(Conversation, ADialogThatLeadsNowhereIsRefused) {
  // The first dialog points to a node b that does not exist, and the second has a node without
  // answers.
  for (const char* nodes :
       {R"(<node id="a"><answer caption="c" text="t" next="b"/></node>)", R"(<node id="a"/>)"}) {
    const std::string xml = fmt::format(R"(<dialog speaker="S" start="a">{}</dialog>)", nodes);
    EXPECT_THROW(DialogLine(tovrin, engine::ParseXml(xml)), engine::DataError) << nodes;
  }
}

}  // namespace
}  // namespace foundation
