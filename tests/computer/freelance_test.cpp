/*
 * Plays the coding job through the browser page as a player would, and calls its pay, sample and
 * key functions directly where exact numbers matter. A fixture puts 100 on the card and opens the
 * page; taking the first offer spends its entry fee and starts five tasks. Each task hides a key,
 * and an answer made of "Code " and that key earns a verdict, then a short pause, then the next
 * task. The card's balance is read after the entry fee has gone, so the later difference is the
 * pay alone.
 */
#include "computer/freelance/freelance.h"
#include "computer/browser/web_browser_manager.h"
#include "engine/core/random.h"
#include "engine/data/data_files.h"
#include "engine/store/key.h"
#include "engine/ui/controls/field.h"
#include "foundation/money.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {
namespace {

using foundation::kCardMoney;

TEST(CodingFreelancePay, GoesByTheKeysFound) {
  // The steps are uneven, so the pay can't be worked out as a fifth for each key: two keys of a
  // 100 fee pay 45, not 40.
  const std::pair<int, float> cases[] = {{0, 0}, {1, 25}, {2, 45}, {3, 65}, {4, 75}, {5, 100}};
  for (const auto& [keys, paid] : cases) EXPECT_FLOAT_EQ(CodingFreelance::PayFor(keys, 100), paid) << keys;
}

TEST(CodingFreelanceSamples, ASampleTooShortForTheLastKeyPlaceIsRefused) {
  // The last place a key character can go is index 219, so 220 characters is the shortest sample
  // that still has it.
  const std::string fits(220, 'a');
  const engine::DataNode good =
      engine::ParseXml("<code-samples speed=\"0.01\"><sample>\n  " + fits + "\n</sample></code-samples>");
  EXPECT_EQ(CodingFreelance::ReadSamples(good), std::vector<std::string>{fits}) << "trimmed";
  const engine::DataNode shortOne =
      engine::ParseXml("<code-samples speed=\"0.01\"><sample>" + fits + "</sample><sample>" +
                       std::string(219, 'a') + "</sample></code-samples>");
  // One short sample refuses the whole list, even though the sample before it fits.
  EXPECT_THROW(CodingFreelance::ReadSamples(shortOne), engine::DataError);
  EXPECT_NO_THROW(CodingFreelance::ReadSamples(engine::LoadData("texts/code_samples.xml")));
}

class Freelance : public DesktopTest {
 protected:
  Freelance() {
    kCardMoney.Set(100);
    Play("tap @browserIcon");
    WebBrowserManager::Instance->OpenWebPage(page.object.Require<Url>());
    game.RunUntil(30, [this] { return page.jobs.IsActiveInTree(); });
  }

  /// Takes the first offer and closes the instructions; returns its pay.
  int TakeFirstOffer() {
    CodingJob& offer = *page._codingJobs.front();
    const int fee = offer.fee;
    // The entry fee is a fifth of the pay: an offer that pays 50 takes 10 from the card first.
    EXPECT_EQ(fee, 5 * offer.entranceFee);
    Play("tap @takeJobBtn\ntap \"Got it\"");
    EXPECT_FLOAT_EQ(kCardMoney.Get(), 100.0f - static_cast<float>(offer.entranceFee));
    EXPECT_FALSE(offer.object.IsActive()) << "taken";
    return fee;
  }

  // Return submits what the field holds. The code goes into a quoted script line, so it must not
  // contain a quote itself.
  void HandIn(const std::string& code) { Play("tap @codeinput\ntype \"" + code + "\"\nkey Return"); }

  // These members are set after the base constructor has started the game and before this
  // fixture's own body runs, so the scene is there to search. The game's reference is read from
  // the page and must stay below it.
  Jobs& page = WebBrowserManager::Instance->object.Find("webPanels/freelance").Require<Jobs>();
  CodingFreelance& game_ = page.codingFreelance;
};

TEST_F(Freelance, PaysByTheKeysFoundAndCountsEachVerdictOnce) {
  const int fee = TakeFirstOffer();
  const float before = kCardMoney.Get();
  for (int task = 1; task <= 5; ++task) {
    EXPECT_EQ(game_.jobNumber, task);
    const std::string key = game_.currentCode;
    EXPECT_THAT(key.size(), testing::AllOf(testing::Ge(4u), testing::Le(6u)));
    EXPECT_EQ(key.find_first_not_of(CodingFreelance::Alphabet), std::string::npos) << key;
    // The third answer has one letter too many and must be denied, which leaves four right out of
    // five.
    HandIn(task == 3 ? "Code " + key + "X" : "Code " + key);
    EXPECT_TRUE(page.object.Find(task == 3 ? "accessDenied" : "accessGranted").IsActive());
    // Again during the verdict, by the keyboard and by code alike.
    Play("key Return");
    // A repeat that counted would show up as a wrong task number on the next turn, or as a final
    // count other than 4.
    game_.Submit("Code " + key);
    // The wait outlasts the verdict's pause, so the next task has begun when the loop checks its
    // number.
    Play("wait 1.2");
  }
  EXPECT_EQ(game_.corretJobNumber, 4);
  EXPECT_TRUE(page.object.Find("finishJob").IsActive());
  EXPECT_FALSE(page.object.Find("noMoneyObj").IsActive());
  // Four keys pay 75 percent: a fee of 100 adds 75.
  EXPECT_FLOAT_EQ(kCardMoney.Get(), before + 0.75f * static_cast<float>(fee));
  EXPECT_FALSE(page.object.Find<engine::Field>("codeinput").IsInteractable()) << "until the next offer";
  Play("tap @finishBackBtn");
  EXPECT_TRUE(page.jobs.IsActive());
}

TEST_F(Freelance, AKeyMustStartWithCodeAndNoKeyPaysNothing) {
  TakeFirstOffer();
  const float before = kCardMoney.Get();
  // The right key without the word "Code" in front gets no verdict and doesn't use up the task.
  HandIn(game_.currentCode);
  EXPECT_EQ(game_.jobNumber, 1) << "only a warning";
  EXPECT_FALSE(page.object.Find("accessDenied").IsActive());
  Play("tap @codeinput");
  // HandIn doesn't clear the field, so it is emptied here before the next answer is typed.
  game_.object.Find<engine::Field>("codeinput").SetText("");
  for (int task = 1; task <= 5; ++task) {
    HandIn("Code ?");
    Play("wait 1.2");
  }
  EXPECT_TRUE(page.object.Find("noMoneyObj").IsActive());
  EXPECT_FLOAT_EQ(kCardMoney.Get(), before);
}

TEST_F(Freelance, AGigGoesOnAfterThePageWasAway) {
  TakeFirstOffer();
  HandIn("Code " + game_.currentCode);
  // The page goes away while the verdict's pause is still running, and stays away for longer than
  // that pause lasts.
  page.object.SetActive(false);
  Play("wait 2");
  page.object.SetActive(true);
  Play("tap \"Got it\"\nwait 1.2");
  EXPECT_EQ(game_.jobNumber, 2) << "the verdict's pause has ended";
  EXPECT_EQ(game_.corretJobNumber, 1);
  const std::string shown = page.object.Find<engine::Text>("codeShowingTxt").GetText();
  Play("wait 0.5");
  EXPECT_GT(page.object.Find<engine::Text>("codeShowingTxt").GetText().size(), shown.size())
      << "still typing";
}

TEST_F(Freelance, TheMasterSkillAddsTenToFortyNineDollars) {
  engine::Key<int>("freelancermasterskill").Set(5);
  const int fee = TakeFirstOffer();
  const float before = kCardMoney.Get();
  for (int task = 1; task <= 5; ++task) {
    HandIn("Code " + game_.currentCode);
    Play("wait 1.2");
  }
  // The bonus comes on top of full pay: a fee of 50 gives between 60 and 99.
  EXPECT_THAT(kCardMoney.Get() - before, testing::AllOf(testing::Ge(static_cast<float>(fee + 10)),
                                                        testing::Le(static_cast<float>(fee + 49))));
}

TEST_F(Freelance, AnEntryFeeAboveTheCardStartsNothingAndTheNightShowsTakenOffersAgain) {
  kCardMoney.Set(0);
  Play("tap @takeJobBtn");
  EXPECT_TRUE(page.jobs.IsActive());
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 0);
  EXPECT_THAT(Play("screen"), testing::HasSubstr("You don't have enough entry fees to start work"));

  kCardMoney.Set(100);
  TakeFirstOffer();
  Play("tap @backBtn");
  EXPECT_FALSE(page._codingJobs.front()->object.IsActive());
  // A taken offer stays hidden after the player goes back; setting the jobs anew brings it up
  // again with the others.
  page.SetAllJobs();
  for (const CodingJob* offer : page._codingJobs) {
    EXPECT_TRUE(offer->object.IsActive());
    EXPECT_THAT(offer->entranceFee, testing::AllOf(testing::Ge(1), testing::Le(29)));
  }
}

TEST_F(Freelance, KeyCharactersGoInBeforeAPlaceOfTheirBands) {
  // The six scripted draws are the two ends of the bands 0 to 59, 60 to 119 and 120 to 219, two
  // characters to a band. Each place counts the characters already put in: after A went in at 0, a
  // place counted in the bare sample would leave B at 60 instead of 59.
  engine::Random::Instance->Script({0, 59, 60, 119, 120, 219});
  const std::string hidden = CodingFreelance::HideKey(std::string(220, 'a'), "ABCDEF");
  EXPECT_EQ(hidden.size(), 226u);
  for (const auto& [at, letter] :
       {std::pair{0, 'A'}, {59, 'B'}, {60, 'C'}, {119, 'D'}, {120, 'E'}, {219, 'F'}}) {
    EXPECT_EQ(hidden[at], letter) << at;
  }
}

}  // namespace
}  // namespace computer
