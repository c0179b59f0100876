/*
 * Checks the chat first through its plain rules and then in a running stream. Many of the rules
 * take their random draws as arguments, so a threshold can be tested exactly and without chance.
 * The live tests go on air in the studio, let viewers, the streamer and the bot write, and compare
 * allChats with what the screen shows. The toxicity count links their parts: toxic lines raise it,
 * and deletions by the streamer or by hired moderators lower it.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "foundation/day/sleep_manager.h"
#include "home/bills/bill_manager.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/chat/chat.h"
#include "streaming/chat/chat_manager.h"
#include "streaming/chat/comment_manager.h"
#include "streaming/chat/comment_rules.h"
#include "streaming/moderators/workers_page.h"
#include "tests/streaming/studio_test_base.h"

namespace streaming {
namespace {

TEST(ChatPace, ABiggerAudienceTalksFasterAndThreeThousandTakeTheTopBand) {
  const struct {
    int viewers;
    Pace expected;
  } cases[] = {
      {0, {1, 20}},   {5, {1, 20}},    {6, {2, 20}},    {300, {10, 10}},
      {801, {13, 6}}, {2999, {15, 4}}, {3000, {20, 3}}, {4000, {20, 3}},
  };
  // The rows sit on both sides of two edges: 5 viewers still have the pace of an empty stream and
  // 6 do not, while 2999 stay below the top band that 3000 enter.
  for (const auto& [viewers, expected] : cases) EXPECT_EQ(PaceFor(viewers), expected) << viewers;
  EXPECT_FLOAT_EQ(BurstWaitFor(4000).from, 0.15f);
  EXPECT_FLOAT_EQ(BurstWaitFor(3000).from, 0.2f);
  // Only the sum of the four delays is fixed here, so two errors that cancel each other out would
  // go unnoticed.
  EXPECT_FLOAT_EQ(SlowModeExtra(60) + SlowModeExtra(30) + SlowModeExtra(10) + SlowModeExtra(5), 8.5f);
}

TEST(ChatPace, TiesGoToTheCategoryAndToTheToxicTwin) {
  // The weights come in twos, a clean one and its toxic twin, for hello, general and category. The
  // clean weights alone pick the pair: in the third row the toxic 50 is the largest number, yet
  // hello and general tie at 40 and general wins. The twin then wins inside its pair when it is at
  // least as large, as with 60 against 60 in the second row.
  const struct {
    Weights weights;
    Winner expected;
  } cases[] = {
      {{60, 50, 30, 20, 30, 20}, {Pair::hello, false}},    {{60, 60, 30, 20, 30, 20}, {Pair::hello, true}},
      {{40, 50, 40, 20, 30, 20}, {Pair::general, false}},  {{40, 50, 40, 20, 40, 40}, {Pair::category, true}},
      {{60, 50, 60, 20, 60, 10}, {Pair::category, false}},
  };
  for (const auto& [weights, expected] : cases) EXPECT_EQ(WinnerOf(weights), expected);
  engine::Random random(5);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(WinnerOf(DrawWeights(2, false)).pair, Pair::hello) << "greetings fill the first hours";
  }
}

TEST(ChatPace, TheOpenShooterTurnsSomeGamingLinesIntoHarmlessLinesAboutItsMatch) {
  // The draw has to be above 0.4: 0.41 changes the line and 0.4 does not. A toxic line that is
  // changed loses its toxicity, and lines of other kinds or with another game open stay as they
  // are.
  const struct {
    std::string_view kind, openedGame;
    float r;
    std::string_view expected;
  } cases[] = {
      {"gamingcomment", "countarstrika", 0.41f, "countarstrikacomment"},
      {"toxicgamingcomment", "countarstrika", 0.9f, "countarstrikacomment"},
      {"toxicgamingcomment", "countarstrika", 0.4f, "toxicgamingcomment"},
      {"gamingcomment", "themitcher", 0.9f, "gamingcomment"},
      {"gamingcomment", "", 0.9f, "gamingcomment"},
      {"generalcomment", "countarstrika", 0.9f, "generalcomment"},
  };
  for (const auto& [kind, game, r, expected] : cases)
    EXPECT_EQ(KindWithOpenGame(kind, game, r), expected) << kind;
}

TEST(ChatPace, TheShootersKillThenDeathPickTheirOwnLinesWhileTheyAreNews) {
  // A first draw above 0.4 always gives a shooter line: the kill if there is one, else the death,
  // else a plain one. At 0.4 or below, the second draw counts only if there is news, so {false,
  // false} with 0.9 keeps the gaming line.
  const struct {
    ShooterNews news;
    float r, again;
    std::string_view expected;
  } cases[] = {
      {{true, true}, 0.9f, 0, "countarstrikakillcomment"},
      {{false, true}, 0.9f, 0, "countarstrikadeadcomment"},
      {{false, false}, 0.9f, 0, "countarstrikacomment"},
      // Below the first draw the news still has a second chance, above 0.7.
      {{true, false}, 0.3f, 0.7f, "gamingcomment"},
      {{true, false}, 0.3f, 0.71f, "countarstrikakillcomment"},
      {{true, true}, 0.4f, 0.9f, "countarstrikakillcomment"},
      {{false, true}, 0.1f, 0.9f, "countarstrikadeadcomment"},
      {{false, false}, 0.1f, 0.9f, "gamingcomment"},
  };
  for (const auto& [news, r, again, expected] : cases) {
    EXPECT_EQ(KindWithOpenGame("gamingcomment", "countarstrika", r, news, again), expected)
        << expected << " " << r << " " << again;
  }
  EXPECT_EQ(KindWithOpenGame("gamingcomment", "darksuls", 0.9f, {true, true}), "gamingcomment");
}

TEST(ChatBadges, MoreSubscribersBadgeMoreLines) {
  const struct {
    int totalSubs;
    float bound;
  } cases[] = {{0, 1}, {1, 0.65f}, {4, 0.95f}, {6, 0.95f}, {50, 0.8f}, {150, 0.7f}, {200, 0.65f}};
  // With no subscribers the bound is 1. From 4 subscribers on it falls as they grow, from 0.95 to
  // 0.8 at 50 and 0.65 at 200, and a lower bound means more badges.
  for (const auto& [totalSubs, bound] : cases) EXPECT_FLOAT_EQ(SubBadgeBound(totalSubs), bound) << totalSubs;
}

TEST(Moderators, TooFewForTheAudienceActOnlyNowAndThen) {
  // Three moderators are too few for 200 viewers, so the first draw must be above 0.45 before the
  // second is looked at. The second has to pass a limit set by the strictness: above 0.1 at 4,
  // above 0.7 at 0. Four moderators are enough, so their first draw of 0 does no harm.
  EXPECT_FALSE(ModeratorsAct(3, 4, 200, 0.45f, 1));
  EXPECT_TRUE(ModeratorsAct(3, 4, 200, 0.46f, 0.11f));
  EXPECT_FALSE(ModeratorsAct(3, 4, 200, 0.46f, 0.1f));
  EXPECT_TRUE(ModeratorsAct(4, 0, 200, 0, 0.71f)) << "enough moderators always look";
  EXPECT_FALSE(ModeratorsAct(4, 0, 200, 0, 0.7f));
  EXPECT_FALSE(ModeratorsAct(17, 2, 6000, 0.3f, 1));
}

class LiveChat : public Studio {
 protected:
  // The references below are bound before this body runs, so the base fixture must already have
  // created both managers.
  LiveChat() { GoLive(); }

  ChatManager& chat = *ChatManager::Instance;
  StreamManager& audience = *StreamManager::Instance;

  // Rows count from 0 here, while script names such as @contentTxt:1 count from 1. A missing row
  // throws instead of reading past the end.
  std::string Shown(std::size_t row) {
    return chat.allChats.at(row)->object.Find<engine::Text>("contentTxt").PlainText();
  }
  void Say(const std::string& words) { Play("tap @chatInputField \n type \"" + words + "\" \n key Return"); }
};

TEST_F(LiveChat, ViewersTalkWhileLive) {
  Play("wait 40");
  ASSERT_GT(audience.liveViewerCount, 0);
  ASSERT_FALSE(chat.allChats.empty());
  EXPECT_NE(Shown(0).find(": "), std::string::npos) << Shown(0);
  Play("tap @stopStreamButton");
  const std::size_t lines = chat.allChats.size();
  Play("wait 40");
  EXPECT_LE(chat.allChats.size(), lines + 20) << "only a burst's tail comes after the end";
  Play("tap @startStreamButton \n wait 0.1");
  EXPECT_TRUE(chat.allChats.empty()) << "a new stream starts with an empty chat";
}

TEST_F(LiveChat, NoViewerSaysTheLineThatWasSaidJustBefore) {
  audience.liveViewerCount = 3000;
  Play("wait 60");
  ASSERT_GE(chat.allChats.size(), 40u) << "a busy chat";
  // The contents are compared and not the shown rows, because a different nickname would hide a
  // repeated line.
  for (std::size_t i = 1; i < chat.allChats.size(); ++i)
    EXPECT_NE(chat.allChats[i]->content, chat.allChats[i - 1]->content) << Shown(i);
}

TEST_F(LiveChat, AToxicLineDeletedByTheStreamerTakesFourOffTheToxicity) {
  audience.toxicCount = 10;
  chat.GenerateChatMessage("random", "boring stream", true);
  chat.GenerateChatMessage("random", "nice one", false);
  // The toxic line adds 3 to the 10 and the clean one adds nothing. Deleting both then takes off 4
  // once, which leaves 9.
  EXPECT_FLOAT_EQ(audience.toxicCount, 13);
  Play("hover @contentTxt:1 \n key F \n hover @contentTxt:2 \n key F");
  EXPECT_FLOAT_EQ(audience.toxicCount, 9) << "only the toxic line counted";
  EXPECT_TRUE(chat.allChats[0]->ban);
  Play("expect text \"This user's message has been deleted by a moderator!\"");
  Play("key F");
  EXPECT_FLOAT_EQ(audience.toxicCount, 9) << "a deleted line is deleted once";
}

TEST_F(LiveChat, TheStreamersOwnLinesStayAndAreShownAsTyped) {
  Say("<b>hi</b> {0}");
  ASSERT_EQ(chat.allChats.size(), 1u);
  EXPECT_EQ(Shown(0), "PixelPanda: <b>hi</b> {0}");
  Play("tap @contentTxt:1 \n hover @contentTxt:1 \n key F");
  EXPECT_FALSE(chat.allChats[0]->isToxic);
  Play("expect no-text \"This user's message has been deleted by a moderator!\"");
}

TEST_F(LiveChat, TheBotAnswersCommandsInAnyCase) {
  chat.GenerateChatMessage("random", "hello", false);
  Say("CLEAR");
  // The command clears the viewer's line and the typed command too, so the bot's answer is the
  // only line left.
  ASSERT_EQ(chat.allChats.size(), 1u);
  EXPECT_EQ(Shown(0), "streambot: Chat was cleared by a moderator!");
  Say("SubMod");
  EXPECT_TRUE(chat.submod);
  Play("expect text \"streambot: Sub mode is active!\"");
  Say("submod");
  EXPECT_FALSE(chat.submod);
  Say("slow60");
  EXPECT_EQ(chat.slow, 60);
  Say("slow 30");
  EXPECT_EQ(chat.slow, 60) << "a command with a space is a plain line";
  EXPECT_EQ(Shown(chat.allChats.size() - 1), "PixelPanda: slow 30");
  Say("noslow");
  EXPECT_EQ(chat.slow, 0);
}

TEST_F(LiveChat, SeventyLinesAtMost) {
  // No time passes between these calls, so no viewer can add a line. Of 75 lines the oldest five,
  // Viewer0 to Viewer4, drop off the front.
  for (int i = 0; i < 75; ++i) chat.GenerateChatMessage("Viewer" + std::to_string(i), "line", false);
  ASSERT_EQ(chat.allChats.size(), 70u);
  EXPECT_EQ(chat.allChats.front()->nickname, "Viewer5");
}

TEST_F(LiveChat, SubModeWithoutSubscribersSilencesTheChat) {
  Say("submod");
  // Removes the typed command and the bot's answer, so that any line found after the wait must
  // come from a viewer.
  chat.ClearChat();
  Play("set totalsubs int 0 \n wait 60");
  EXPECT_TRUE(chat.allChats.empty());
}

TEST_F(LiveChat, TheChatClosesAndOpensAgain) {
  Play(
      "tap @closeButtonObj \n expect no-text \"Stream chat\" \n tap @openButtonObj \n expect text \"Stream "
      "chat\"");
  Play("key T \n expect no-text \"Stream chat\" \n key T \n expect text \"Stream chat\"");
}

TEST_F(LiveChat, HiredModeratorsDeleteToxicLinesAndAreBilledEveryFourthNight) {
  Play(R"(
    set cardmoney float 20
    tap @Minimize
    tap @closeButtonObj
    tap @browserIcon
    tap @moderatorsBookmark
    until 10 text "Sign the agreement"
    slide @workersCountSlider 3
    slide @banSlider 4
    expect text "Zero tolerance"
    expect text "$15"
    tap "Sign the agreement"
    expect key cardmoney == 5
    expect text "Your moderators are at work in your chat."
    tap "Sign the agreement"
    until 1 text "I have to wait 1 day to sign an agreement again"
  )");
  WorkersPage& moderators = *WorkersPage::Instance;
  EXPECT_EQ(moderators.workersAggrementCount, 3);
  EXPECT_EQ(moderators.banInfoAggrementcount, 4);

  audience.liveViewerCount = 50;
  // The 20 rude lines raise this to 110. Even if all of them are deleted at 5 each, 10 remain, so
  // the count does not reach zero and spoil the sum below.
  audience.toxicCount = 50;
  for (int i = 0; i < 20; ++i) chat.GenerateChatMessage("random", "rude", true);
  Play("wait 4.5");
  int deleted = 0, viewersOwn = 0;
  for (const Chat* line : chat.allChats) {
    if (line->content != "rude")
      ++viewersOwn;
    else
      deleted += line->ban && !line->isToxic;
  }
  // At strictness 4 a draw above 0.1 is enough, so about 18 of the 20 are expected to go; 14
  // leaves room for chance.
  EXPECT_GE(deleted, 14) << "enough moderators for 50 viewers, and they are strict";
  // This is an upper bound, since it counts each line the viewers wrote meanwhile as toxic. With
  // 14 deletions and 2 such lines it is 110 - 70 + 6 = 46.
  EXPECT_LE(audience.toxicCount, 50 + 3 * 20 - 5 * deleted + 3 * viewersOwn) << "each deletion takes 5 off";

  auto bills = [] { return home::BillManager::Instance->bills.size(); };
  const std::size_t before = bills();
  // workingDays falls from 4 to 1 over three nights without a bill. The fourth night sends it and
  // starts the count again at 4.
  for (int night = 1; night <= 3; ++night) moderators.Sleeped();
  EXPECT_EQ(bills(), before);
  EXPECT_EQ(moderators.workingDays, 1);
  moderators.Sleeped();
  ASSERT_EQ(bills(), before + 1);
  EXPECT_EQ(home::BillManager::Instance->bills.back()->billName, "Moderators");
  EXPECT_FLOAT_EQ(home::BillManager::Instance->bills.back()->billPrice, 15);
  Play("expect key workingdaysformod == 4");
}

}  // namespace
}  // namespace streaming
