/*
 * Stages a timed memory game as an attack on the player's computer, with the typing text and
 * flip-book effects that dress it. SendHackManager counts time at the screen and shows the
 * attack's object; showing it makes HackScreen deal four letters and run its intro. Once the
 * answer panel is up, Update counts down while each Letter checks its press against the expected
 * one. A win, a wrong letter or the end of the time sets hackCompleted, which blocks further
 * answers, and the result is settled before the object hides itself until the next attack.
 */
#include "computer/hacking/hack_screen.h"

#include <algorithm>

#include "computer/coins/mining.h"
#include "computer/desktop/computer_camera.h"
#include "computer/security/avest.h"
#include "computer/security/deep_web.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "engine/model/models.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/money.h"

namespace computer {

using foundation::kCardMoney;

Letter::Letter(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      button(object.Require<engine::Button>()),
      letterTxt(Find<engine::Text>("letterTxt")),
      defaultColor(node.Get<engine::Color>("default-color")),
      trueColor(node.Get<engine::Color>("true-color")),
      failColor(node.Get<engine::Color>("fail-color")) {
  button.clicked.Listen(*this, &Letter::SetLetter);
}

// The text is read from letterChar at this moment, so the letter must be dealt before the button
// is shown.
void Letter::OnShow() {
  Paint(defaultColor);
  letterClicked = false;
  letterTxt.SetText(letterChar);
}

void Letter::Paint(engine::Color color) { button.element.SetFill(color); }

// A button counts once per showing, and none counts after the attack is decided. One wrong letter
// is enough to lose.
void Letter::SetLetter() {
  if (letterClicked || !hackScreen || hackScreen->hackCompleted) return;
  letterClicked = true;
  if (letterChar == hackScreen->Expected()) {
    Paint(trueColor);
    // letterCount is the number of the press being judged, from 1, so a match at 4 is the last
    // letter.
    if (hackScreen->letterCount == 4) hackScreen->Success();
    hackScreen->CorrectSound();
  } else {
    Paint(failColor);
    hackScreen->Fail();
    hackScreen->FailSound();
  }
  // Raised only after the checks above, which need the old value. After the fourth press it is 5,
  // beyond what Expected() can look up, but hackCompleted is set by then and stops further
  // presses.
  hackScreen->letterCount += 1;
}

HackerTyper::HackerTyper(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      txt(Find<engine::Text>("txt")),
      sourceTxt(Find<engine::Text>("sourceTxt").GetText()),
      speed(node.Get<float>("speed")),
      secondWriteLetterCount(node.Get<int>("letters")) {
  // A typer that would never write, or never stop, is a mistake in the screen.
  if (!(speed > 0)) node.Fail("speed", "must be more than 0 seconds a step");
  if (secondWriteLetterCount < 1) node.Fail("letters", "must be at least 1 a step");
  if (sourceTxt.empty()) node.Fail("has no text to type in its sourceTxt");
}

void HackerTyper::OnShow() {
  txt.SetText("");
  count = 0;
  type = true;
}

// The type flag lets one showing start one routine: it is cleared before Write begins, and only
// OnShow sets it again.
void HackerTyper::FixedUpdate(float /*dt*/) {
  if (!type || count >= static_cast<int>(sourceTxt.size())) return;
  type = false;
  StartRoutine(Write());
}

engine::Routine HackerTyper::Write() {
  co_await Seconds(0.1f);
  std::string typed;
  while (count < static_cast<int>(sourceTxt.size())) {
    co_await Seconds(speed);
    // The last step is cut to what is left, so count ends exactly at the length: 10 characters at
    // 4 a step are typed as 4, 4 and 2.
    const auto step = std::min<std::size_t>(static_cast<std::size_t>(secondWriteLetterCount),
                                            sourceTxt.size() - static_cast<std::size_t>(count));
    typed.append(sourceTxt, static_cast<std::size_t>(count), step);
    count += static_cast<int>(step);
    txt.SetText(typed);
  }
}

HackerGif::HackerGif(engine::Object& object, const engine::DataNode& node)
    : Component(object), bg(object.Require<engine::Image>()), speed(node.Get<float>("speed")) {
  const auto frames = node.Get<std::vector<std::string>>("frames");
  if (frames.empty()) node.Fail("frames", "must name at least one picture");
  if (!(speed > 0)) node.Fail("speed", "must be more than 0 seconds a frame");
  const int pixels = node.Get<int>("pixels", engine::Models::kPicturePixels);
  for (const std::string& frame : frames) {
    allSprites.push_back(engine::Models::Instance->PictureOf(engine::Models::Instance->UseOf(frame), pixels));
  }
  bg.SetPicture(allSprites.front());
}

void HackerGif::OnShow() { pictureCount = 0; }

// newPicBool keeps a single call pending. Without it each frame would queue another picture
// change.
void HackerGif::Update(float /*dt*/) {
  if (!newPicBool) return;
  CallAfter(speed, &HackerGif::newPicture);
  newPicBool = false;
}

void HackerGif::newPicture() {
  bg.SetPicture(allSprites.at(static_cast<std::size_t>(pictureCount)));
  newPicBool = true;
  // Wraps to the first picture after the last: three frames run 0, 1, 2, 0.
  pictureCount = (pictureCount + 1) % static_cast<int>(allSprites.size());
}

HackScreen::HackScreen(engine::Object& object)
    : Component(object),
      hackMiniGamepanel(Find("hackMiniGamepanel")),
      hackSeletedPanel(Find("hackSeletedPanel")),
      letterShowedObj(Find("letterShowedObj")),
      hackedTxtObj(Find("hackedTxtObj")),
      hackedBlockedTxtObj(Find("hackedBlockedTxtObj")),
      hackProcessCompleted(Find("hackProcessCompleted")),
      typerSfxLoop(Find("typerSfxLoop")),
      digitalTimerLoop(Find("digitalTimerLoop")),
      showLetterTxt(Find<engine::Text>("showLetterTxt")),
      youLostMoneyTxt(Find<engine::Text>("youLostMoneyTxt")),
      takemoneytxt(Find<engine::Text>("takemoneytxt")),
      timerCircle(Find<engine::Element>("timerCircle")),
      source(Find<engine::AudioSource>("source")) {
  // The buttons are named from letter1 to letter4. A Letter ignores presses until it has this
  // pointer.
  for (std::size_t i = 0; i < letterButtons.size(); ++i) {
    letterButtons[i] = &Find<Letter>("letter" + std::to_string(i + 1));
    letterButtons[i]->hackScreen = this;
  }
}

// Callers may ask for more than full loudness: the end sound's 4 is played at 1.
float HackScreen::Volume(float asked) { return std::clamp(asked, 0.0f, 1.0f); }

void HackScreen::Play(std::string_view clip, float volume) {
  source.PlayOneShot(engine::Sound(clip), Volume(volume));
}

// Puts back what the previous attack left behind. The intro started first cannot clash with the
// hiding below, because it waits six seconds before it touches a panel.
void HackScreen::OnShow() {
  GenerateNewHackerGame();
  hackMiniGamepanel.SetActive(false);
  hackSeletedPanel.SetActive(false);
  letterShowedObj.SetActive(false);
  hackedTxtObj.SetActive(false);
  hackedBlockedTxtObj.SetActive(false);
  hackProcessCompleted.SetActive(false);
  hackCompleted = false;
  timer = kAnswerSeconds;
  Play("glitch", 1);
  typerSfxLoop.SetActive(true);
  // successCompleted writes this text only when a backdoor hack is used, so an old amount would
  // otherwise show again.
  takemoneytxt.SetText("");
}

void HackScreen::GenerateNewHackerGame() {
  alphabetList.assign(kAlphabets.begin(), kAlphabets.end());
  for (std::string& letter : letters) {
    letter = engine::RandomPick(alphabetList);
    // Takes out one entry, so a letter listed once cannot be drawn twice. "C" is listed twice and
    // can come up twice; presses are compared by character, so either of its buttons then fits.
    alphabetList.erase(std::find(alphabetList.begin(), alphabetList.end(), letter));
  }
  letterCount = 1;
  // Shuffles a copy, because letters must keep the order in which they are shown and expected.
  std::array<std::string, 4> dealt = letters;
  for (std::size_t i = dealt.size() - 1; i > 0; --i) {
    // The upper bound is left out, so i + 1 lets an entry stay in its place, which an even shuffle
    // needs.
    std::swap(dealt[i], dealt[static_cast<std::size_t>(engine::RandomInt(0, static_cast<int>(i) + 1))]);
  }
  for (std::size_t i = 0; i < letterButtons.size(); ++i) letterButtons[i]->letterChar = dealt[i];
  StartRoutine(Intro());
}

// The panel opens after 9 seconds of waiting and the letters take 4 more, so answering starts
// about 13 seconds in.
engine::Routine HackScreen::Intro() {
  co_await Seconds(6);
  typerSfxLoop.SetActive(false);
  Play("hackStart", 1);
  co_await Seconds(1);
  Play("scan", 1);
  co_await Seconds(1);
  Play("scan", 1);
  co_await Seconds(0.5f);
  Play("scan", 1);
  co_await Seconds(0.5f);
  letterShowedObj.SetActive(true);
  hackMiniGamepanel.SetActive(true);
  for (const std::string& letter : letters) {
    showLetterTxt.SetText(letter);
    Play("letterShow", 1);
    co_await Seconds(1);
  }
  letterShowedObj.SetActive(false);
  // This also starts the countdown, since Update does nothing until this panel is active.
  hackSeletedPanel.SetActive(true);
  Play("shortTyper", 1);
}

void HackScreen::Update(float dt) {
  if (!hackSeletedPanel.IsActive()) return;
  if (!hackCompleted) {
    timer -= dt;
    digitalTimerLoop.SetActive(true);
    if (timer <= 0) {
      // Running out of time settles the loss at once, without the second's pause that Fail leaves
      // after a wrong letter. The flag is set first so that no later frame or press can settle it
      // again.
      hackCompleted = true;
      failCompleted();
      Play("hackerEndScreen", 1);
    }
  }
  // The circle shows the share of time left, 0.5 at 2.5 seconds, and stands still once the attack
  // is decided.
  timerCircle.SetAmount(std::max(timer, 0.0f) / kAnswerSeconds);
}

void HackScreen::Success() {
  if (hackCompleted) return;
  hackCompleted = true;
  CallAfter(1, &HackScreen::successCompleted);
  Play("hackerEndScreen", 4);
}

void HackScreen::Fail() {
  if (hackCompleted) return;
  hackCompleted = true;
  CallAfter(1, &HackScreen::failCompleted);
  digitalTimerLoop.SetActive(false);
  Play("hackerEndScreen", 4);
}

// Runs a second after the last correct press. The closing sound is set for 2.2 seconds and the
// hiding for 3, so the sound starts while the screen is still up.
void HackScreen::successCompleted() {
  hackProcessCompleted.SetActive(true);
  hackedBlockedTxtObj.SetActive(true);
  CallAfter(3, &HackScreen::closeHackerScreen);
  CallAfter(2.2f, &HackScreen::closeHackerScreenSfx);
  digitalTimerLoop.SetActive(false);
  // One backdoor hack is spent on each decided attack. Here it pays 1 to 249 dollars; in
  // failCompleted it goes for nothing.
  if (kBackdoorHack.Get() > 0) {
    kBackdoorHack.Set(kBackdoorHack.Get() - 1);
    const int amount = engine::RandomInt(1, 250);
    kCardMoney.Add(static_cast<float>(amount));
    takemoneytxt.SetText(engine::Tr("Backdoor Hack amount obtained:${0}", amount));
  }
}

void HackScreen::failCompleted() {
  hackProcessCompleted.SetActive(true);
  hackedTxtObj.SetActive(true);
  // A draw of 0.45 or more aims at the bitcoins, a lower one at the card. The other balance is not
  // tried when the chosen one is too small.
  const bool atBitcoins = engine::RandomValue() >= 0.45f;
  const engine::Key<float>& balance = atBitcoins ? kBitcoins : kCardMoney;
  if (balance.Get() >= (atBitcoins ? 0.001f : 1.0f)) {
    // Takes 10 to 40 percent of the chosen balance: at a factor of 0.25, a card with 200 loses 50.
    const float loss = balance.Get() * engine::RandomFloat(0.1f, 0.4f);
    balance.Add(-loss);
    youLostMoneyTxt.SetText(atBitcoins ? engine::Tr("Amount of btc lost: {0}", engine::Fixed(loss, 4))
                                       : engine::Tr("Amount of money lost: ${0}", engine::Fixed(loss, 1)));
  } else {
    youLostMoneyTxt.SetText(engine::Tr("You kept your assets"));
  }
  CallAfter(3, &HackScreen::closeHackerScreen);
  CallAfter(2.2f, &HackScreen::closeHackerScreenSfx);
  digitalTimerLoop.SetActive(false);
  if (kBackdoorHack.Get() > 0) kBackdoorHack.Set(kBackdoorHack.Get() - 1);
}

void HackScreen::closeHackerScreen() { object.SetActive(false); }

void HackScreen::closeHackerScreenSfx() { Play("hackerscreenClose", 2); }

void HackScreen::CorrectSound() { Play("hackscreenCorrect", 1); }

void HackScreen::FailSound() { Play("hackScreenFail", 1); }

SendHackManager::SendHackManager(engine::Object& object, engine::Object& hackScreen)
    : Component(object), hackScreen(hackScreen) {}

void SendHackManager::Start() {
  hackTimer = 0;
  targetHackTimer = 0;
}

// No try comes before the earliest moment, so the moment of the next one is drawn only once that is reached:
// the same chances, and no draw taken from the rest of the game before a player has sat that long.
void SendHackManager::Update(float dt) {
  // Time away from the screen is not counted, but what has been gathered so far is kept.
  if (!ComputerCamera::Instance || !ComputerCamera::Instance->zoomOn) return;
  hackTimer += dt;
  if (hackTimer < kEarliestTry) return;
  // A target below 500 means that none has been drawn yet. With a draw of 620, the try comes at
  // 620 counted seconds.
  if (targetHackTimer < kEarliestTry) targetHackTimer = static_cast<float>(engine::RandomInt(500, 700));
  if (hackTimer < targetHackTimer) return;
  CheckHackIsAvaiable();
  // Both go back to 0 whether or not an attack came, so a try that fails also starts a full new
  // wait.
  hackTimer = 0;
  targetHackTimer = 0;
}

// Nine viruses never bring an attack and ten do, unless the skill is learned; then the draw must
// also be above 0.5.
bool SendHackManager::AttackComes(int virusCount, float draw) {
  return virusCount > 9 && (!foundation::HasLearned(kHackingSkill) || draw > 0.5f);
}

void SendHackManager::CheckHackIsAvaiable() {
  // Without an antivirus instance the count is 0, so no attack can come.
  const int viruses = Avest::Instance ? Avest::Instance->totalvirusCount : 0;
  if (AttackComes(viruses, engine::RandomValue())) hackScreen.SetActive(true);
}

}  // namespace computer
