/*
 * Runs the hacker's attack on the player's computer, from the timer that sends it to the money won
 * or lost. An attack shows four letters and deals them to buttons in another order; pressing them
 * as shown wins, while a wrong letter or running out of time loses. The result appears about a
 * second later and the screen closes itself after a few more. Random values are scripted just
 * before the draw they are meant for, since earlier draws would use them up.
 */
#include <algorithm>
#include <string>

#include "computer/coins/mining.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/hacking/hack_screen.h"
#include "computer/security/avest.h"
#include "computer/security/deep_web.h"
#include "engine/core/random.h"
#include "engine/data/data_files.h"
#include "engine/data/data_node.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/money.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {
namespace {

using foundation::kCardMoney;
using testing::HasSubstr;

class HackAttack : public DesktopTest {
 protected:
  // Both balances start from known values, so that gains and losses can be checked exactly.
  HackAttack() {
    kCardMoney.Set(100);
    kBitcoins.Set(0);
  }

  /// The attack on the screen, up to the moment when its buttons can be pressed.
  void Attack() {
    attack.object.SetActive(true);
    game.RunFrames(1);
    // The buttons come up only some time after the screen does. A failed assertion returns from
    // this helper alone, and the calling test goes on.
    ASSERT_TRUE(game.RunUntil(15, [this] { return Find("hackSeletedPanel").IsActive(); }));
  }

  engine::Object& Find(std::string_view name) { return attack.object.Find(name); }
  std::string Shown(std::string_view name) { return attack.object.Find<engine::Text>(name).GetText(); }

  /// The button that holds this letter, and is not pressed yet.
  std::string ButtonOf(const std::string& letter) {
    for (std::size_t i = 0; i < attack.letterButtons.size(); ++i) {
      const Letter& button = *attack.letterButtons[i];
      // Two buttons may hold the same letter, so a pressed one is passed over. The scene numbers
      // its buttons from 1, the array from 0.
      if (button.letterChar == letter && !button.letterClicked) return "@letter" + std::to_string(i + 1);
    }
    ADD_FAILURE() << "no button for " << letter;
    return "";
  }

  void Press(const std::string& letter) { Play("tap " + ButtonOf(letter)); }

  /// A button whose letter is not the one that is due.
  std::string WrongButton() {
    for (std::size_t i = 0; i < attack.letterButtons.size(); ++i) {
      // Compares with the letter due at this moment, so the answer holds only until the next
      // press.
      if (attack.letterButtons[i]->letterChar != attack.Expected()) return "@letter" + std::to_string(i + 1);
    }
    return "";
  }

  HackScreen& attack = *engine::SceneRoot().GetBelow<HackScreen>();
  SendHackManager& sender = *engine::SceneRoot().GetBelow<SendHackManager>();
};

TEST_F(HackAttack, AttacksComeOnlyToAComputerFullOfVirusesAndHalfAsOftenToAHacker) {
  EXPECT_FALSE(SendHackManager::AttackComes(9, 1));
  EXPECT_TRUE(SendHackManager::AttackComes(10, 0));
  kHackingSkill.Set(5);
  // Ten viruses are enough for a beginner even at a roll of 0. With hacking skill 5 the roll must
  // be above 0.5, so 0.5 itself brings nobody; below ten viruses not even a roll of 1 does.
  EXPECT_FALSE(SendHackManager::AttackComes(10, 0.5f));
  EXPECT_TRUE(SendHackManager::AttackComes(10, 0.51f));
  EXPECT_FALSE(SendHackManager::AttackComes(9, 1));
}

TEST_F(HackAttack, OnlyTimeAtTheScreenCountsTowardTheNextTry) {
  Avest::Instance->totalvirusCount = 10;
  // One second short of the earliest try, so the 1.1 seconds of waiting cross it and draw the
  // scripted 600 as the target.
  sender.hackTimer = SendHackManager::kEarliestTry - 1;
  engine::Random::Instance->Script({600});
  Play("wait 1.1");
  EXPECT_FLOAT_EQ(sender.targetHackTimer, 600) << "drawn once 500 seconds at the screen have passed";
  EXPECT_FALSE(attack.object.IsActive());
  // This leaves 1.5 seconds to the target of 600. The 3 seconds away would pass it if they
  // counted; the 2 seconds back at the screen do pass it.
  sender.hackTimer = 598.5f;

  ComputerCamera::Instance->zoomOn = false;
  Play("wait 3");
  EXPECT_FLOAT_EQ(sender.hackTimer, 598.5f) << "time away does not count, nor is lost";
  EXPECT_FALSE(attack.object.IsActive());

  ComputerCamera::Instance->zoomOn = true;
  Play("wait 2");
  EXPECT_TRUE(attack.object.IsActive());
  // The timer starts over when an attack is sent, leaving only what has passed since.
  EXPECT_LT(sender.hackTimer, 1);

  // With nine viruses the next try lets no hacker in.
  attack.object.SetActive(false);
  Avest::Instance->totalvirusCount = 9;
  sender.CheckHackIsAvaiable();
  EXPECT_FALSE(attack.object.IsActive());
}

TEST_F(HackAttack, TheLettersAreShownInOneOrderAndDealtInAnotherAndTheShownOrderWins) {
  Attack();
  // Each of the four drawn letters is on one button; only "C" may come twice.
  std::array<std::string, 4> dealt;
  for (std::size_t i = 0; i < dealt.size(); ++i) dealt[i] = attack.letterButtons[i]->letterChar;
  // A copy is sorted, because the screen's own letters must keep their shown order for the presses
  // below.
  std::array<std::string, 4> shown = attack.letters;
  std::ranges::sort(dealt);
  std::ranges::sort(shown);
  EXPECT_EQ(dealt, shown);
  // After sorting, equal letters stand side by side, so comparing neighbours finds every repeat.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    if (shown[i] == shown[i - 1]) {
      EXPECT_EQ(shown[i], "C");
    }
  }

  for (const std::string& letter : attack.letters) Press(letter);
  EXPECT_TRUE(attack.HackCompleted());
  Play("wait 1.1");
  EXPECT_TRUE(Find("hackedBlockedTxtObj").IsActive());
  EXPECT_FALSE(Find("hackedTxtObj").IsActive());
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 100) << "a win with no backdoor hack pays nothing";
  EXPECT_EQ(Shown("takemoneytxt"), "");
  Play("wait 3");
  EXPECT_FALSE(attack.object.IsActive());
}

TEST_F(HackAttack, AWinWithABackdoorHackSpendsItAndTakesTheHackersMoney) {
  kBackdoorHack.Set(1);
  Attack();
  for (const std::string& letter : attack.letters) Press(letter);
  Play("wait 1.1");
  EXPECT_EQ(kBackdoorHack.Get(), 0);
  const float taken = kCardMoney.Get() - 100;
  // The amount is drawn at random, so the test checks its range and that the message names the
  // same whole dollars.
  EXPECT_GE(taken, 1);
  EXPECT_LE(taken, 249);
  EXPECT_EQ(Shown("takemoneytxt"),
            "Backdoor Hack amount obtained:$" + std::to_string(static_cast<int>(taken)));
}

TEST_F(HackAttack, AWrongLetterLosesAtOnceAndLaterPressesDoNothing) {
  kBackdoorHack.Set(1);
  Attack();
  Play("tap " + WrongButton());
  EXPECT_TRUE(attack.HackCompleted());
  const int pressed = attack.letterCount;
  // Scripted after the attack has begun, so that dealing the letters can't use these values. A
  // quarter of the 100 on the card is 25, which leaves 75.
  engine::Random::Instance->Script({0.2, 0.25});  // aimed at the card; a quarter of it
  for (const std::string& letter : attack.letters) {
    for (Letter* button : attack.letterButtons) {
      // Calls the button's action directly, which gets past whatever the screen does to block
      // taps. The right letters in the right order must still not undo the loss.
      if (button->letterChar == letter) button->SetLetter();
    }
  }
  EXPECT_EQ(attack.letterCount, pressed);
  Play("wait 1.1");
  EXPECT_TRUE(Find("hackedTxtObj").IsActive());
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 75);
  EXPECT_EQ(Shown("youLostMoneyTxt"), "Amount of money lost: $25.0");
  EXPECT_EQ(kBackdoorHack.Get(), 0) << "a loss spends the backdoor hack too";
}

TEST_F(HackAttack, ALossTakesFromTheAimedBalanceOnlyAndRunningOutOfTimeLosesOnce) {
  // The first draw picks the balance, 0.2 the card and the two higher ones the bitcoins; the
  // second is the share taken. Half a dollar or 0.0009 bitcoin is too little to take from, and the
  // other balance is not touched instead. In the last row a quarter of 2 is 0.5, which leaves 1.5.
  const struct {
    double aim;
    float card;
    float btc;
    float cardAfter;
    float btcAfter;
    const char* shown;
  } losses[] = {
      {0.2, 0.5f, 2, 0.5f, 2, "You kept your assets"},
      {0.45, 100, 0.0009f, 100, 0.0009f, "You kept your assets"},
      {0.9, 100, 2, 100, 1.5f, "Amount of btc lost: 0.5000"},
  };
  for (const auto& [aim, card, btc, cardAfter, btcAfter, shown] : losses) {
    SCOPED_TRACE(shown);
    // Each row sets both balances again, as the row before may have changed them.
    kCardMoney.Set(card);
    kBitcoins.Set(btc);
    Attack();
    engine::Random::Instance->Script({aim, 0.25});
    Play("wait 5.1");  // the time runs out: the loss comes at once, and only once
    EXPECT_TRUE(Find("hackedTxtObj").IsActive());
    Play("wait 1");
    EXPECT_FLOAT_EQ(kCardMoney.Get(), cardAfter);
    EXPECT_FLOAT_EQ(kBitcoins.Get(), btcAfter);
    EXPECT_EQ(Shown("youLostMoneyTxt"), shown);
    Play("wait 2.5");
    EXPECT_FALSE(attack.object.IsActive());
  }
  EXPECT_FLOAT_EQ(HackScreen::Volume(4), 1) << "the loudest clips stay within a sound's range";
  EXPECT_FLOAT_EQ(HackScreen::Volume(0.5f), 0.5f);
}

TEST_F(HackAttack, ATyperThatWouldNeverWriteAndAFlipBookWithoutFramesAreRefused) {
  engine::Object& terminal = *attack.object.Find("txt").Parent();
  for (const char* typer :
       {R"(<hacker-typer speed="0.03" letters="0"/>)", R"(<hacker-typer speed="0" letters="3"/>)"}) {
    // The refusal comes while the component is being added, before a frame has run with it.
    EXPECT_THROW(terminal.Add<HackerTyper>(engine::ParseXml(typer, "hack.xml")), engine::DataError) << typer;
  }
  engine::Object* picture = nullptr;
  // Whichever flip book the walk meets last will do, since just an object that can hold one is
  // needed.
  attack.object.ForEachBelow<HackerGif>([&](HackerGif& gif) { picture = &gif.object; });
  ASSERT_NE(picture, nullptr);
  EXPECT_THAT(
      [&] {
        picture->Add<HackerGif>(engine::ParseXml(R"(<hacker-gif speed="0.1" frames=""/>)", "hack.xml"));
      },
      testing::ThrowsMessage<engine::DataError>(HasSubstr("at least one picture")));

  // The screen's own typer writes its whole text while the attack lasts.
  Attack();
  EXPECT_FALSE(Shown("txt").empty());
}

}  // namespace
}  // namespace computer
