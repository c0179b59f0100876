#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"
#include "foundation/skills.h"

namespace engine {
class AudioSource;
class Button;
class DataNode;
class Element;
class Image;
class Text;
}  // namespace engine

namespace computer {

inline constexpr foundation::SkillKey kHackingSkill{"hackingskill"};

class HackScreen;

/// One of the four letter buttons of an attack. In the button: `<hack-letter default-color="#1a2a1f"
/// true-color="#1f9d55" fail-color="#c0262d"/>`.
class Letter : public engine::Component {
 public:
  Letter(engine::Object& object, const engine::DataNode& node);

  /// The player's answer: this button's letter against the one that is due.
  void SetLetter();

  HackScreen* hackScreen = nullptr;
  bool letterClicked = false;
  std::string letterChar;

 private:
  void OnShow() override;
  void Paint(engine::Color color);

  engine::Button& button;
  engine::Text& letterTxt;
  const engine::Color defaultColor;
  const engine::Color trueColor;
  const engine::Color failColor;
};

/// Hacker text that types itself out, a few characters at a time, each time it is shown. It joins an element
/// that holds the text it types into, `txt`, and the hidden one that it types, `sourceTxt`:
/// `<hacker-typer speed="0.03" letters="4"/>`.
class HackerTyper : public engine::Component {
 public:
  HackerTyper(engine::Object& object, const engine::DataNode& node);

  bool type = true;
  int count = 0;

 private:
  void OnShow() override;
  void FixedUpdate(float dt) override;
  engine::Routine Write();

  engine::Text& txt;
  std::string sourceTxt;
  const float speed;
  const int secondWriteLetterCount;
};

/// A flip-book in an image: its frames, drawn from models, one after another.
/// `<hacker-gif speed="0.12" frames="model-1 model-2"/>`.
class HackerGif : public engine::Component {
 public:
  HackerGif(engine::Object& object, const engine::DataNode& node);

  void newPicture();

  int pictureCount = 0;
  bool newPicBool = true;

 private:
  void OnShow() override;
  void Update(float dt) override;

  engine::Image& bg;
  std::vector<engine::Picture> allSprites;
  const float speed;
};

/// A hacker's attack on the computer: it takes the screen over, flashes four letters, and gives the player
/// five seconds to press them in that order. A win keeps the money and, with a backdoor hack, takes some of
/// the hacker's; a loss costs a share of the bitcoins or of the card.
class HackScreen : public engine::Component {
 public:
  static constexpr std::array<std::string_view, 20> kAlphabets{
      "A", "B", "C", "D", "E", "F", "G", "Y", "T", "W", "O", "P", "R", "C", "V", "N", "M", "Z", "X", "L"};
  static constexpr float kAnswerSeconds = 5;

  explicit HackScreen(engine::Object& object);

  /// Draws the four letters and deals them to the buttons, then starts the intro.
  void GenerateNewHackerGame();
  void Success();
  void Fail();
  void successCompleted();
  void failCompleted();
  void closeHackerScreen();
  void closeHackerScreenSfx();
  void CorrectSound();
  void FailSound();

  const std::string& LetterOne() const { return letters[0]; }
  const std::string& LetterTwo() const { return letters[1]; }
  const std::string& LetterThree() const { return letters[2]; }
  const std::string& LetterFour() const { return letters[3]; }
  bool HackCompleted() const { return hackCompleted; }
  /// The letter that the next press must match.
  const std::string& Expected() const { return letters.at(static_cast<std::size_t>(letterCount - 1)); }

  /// A clip's loudness as the attack asks for it, kept within what a sound can be played at.
  static float Volume(float asked);

  std::vector<std::string> alphabetList;
  /// `letterONE`, `letterTwo`, `letterThree` and `letterFour`: in the order shown.
  std::array<std::string, 4> letters;
  std::array<Letter*, 4> letterButtons{};
  int letterCount = 1;
  float timer = kAnswerSeconds;
  bool hackCompleted = false;

 private:
  void OnShow() override;
  void Update(float dt) override;
  engine::Routine Intro();
  void Play(std::string_view clip, float volume);

  engine::Object& hackMiniGamepanel;
  engine::Object& hackSeletedPanel;
  engine::Object& letterShowedObj;
  engine::Object& hackedTxtObj;
  engine::Object& hackedBlockedTxtObj;
  engine::Object& hackProcessCompleted;
  engine::Object& typerSfxLoop;
  engine::Object& digitalTimerLoop;
  engine::Text& showLetterTxt;
  engine::Text& youLostMoneyTxt;
  engine::Text& takemoneytxt;
  engine::Element& timerCircle;
  engine::AudioSource& source;
};

/// Counts the time that the player sits at the screen, and every 500 to 699 seconds of it lets a hacker try
/// the computer: only one that the antivirus finds full of viruses, and half as often once the player has
/// learned hacking.
class SendHackManager : public engine::Component {
 public:
  /// Seconds at the screen before a try can come.
  static constexpr float kEarliestTry = 500;

  SendHackManager(engine::Object& object, engine::Object& hackScreen);

  /// Whether a try with this many viruses on the computer, and this draw from 0 to 1, brings an attack.
  static bool AttackComes(int virusCount, float draw);
  /// Shows the attack when the antivirus's count of viruses and the skill allow it.
  void CheckHackIsAvaiable();

  float hackTimer = 0;
  /// Drawn from 500 to 699 once `hackTimer` has reached 500; 0 until then.
  float targetHackTimer = 0;

 private:
  void Start() override;
  void Update(float dt) override;

  engine::Object& hackScreen;
};

}  // namespace computer
