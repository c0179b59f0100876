#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/text.h"

namespace computer {

class Jobs;

/// One offer of the freelance site: `<coding-job/>` on its row. The row hides once the offer is taken.
class CodingJob : public engine::Component {
 public:
  explicit CodingJob(engine::Object& object);

  /// Rolls new terms and shows the row again.
  void SetJob();
  void TakeJobButton();

  int entranceFee = 1;  // 1 to 29 dollars
  int fee = 5;          // the pay, five times the entry fee

 private:
  engine::Text& entranceFeeTxt = Find<engine::Text>("entranceFeeTxt");
  engine::Text& feeTxt = Find<engine::Text>("feeTxt");
};

/// Shows a text one character at a time.
class CodeShowing : public engine::Component {
 public:
  CodeShowing(engine::Object& object, float speed);

  void LetterToLetter(std::string_view text);
  bool IsTyping() const { return charLetter; }

  const float speed;  // seconds a character

 private:
  /// Goes on where it was, after the page was away.
  void OnShow() override;
  void Update(float dt) override;
  engine::Routine NextLetter();

  engine::Text& txt;
  std::vector<char> myCharList;
  std::string myStr;
  std::size_t charNumber = 0;
  bool charLetter = false;
  bool charRoutine = false;
  engine::Pending letter;
};

/// A taken offer: five tasks, each a code sample with a short key hidden in it, which the player sends back
/// as "Code " and the key. The pay goes by the keys found.
class CodingFreelance : public engine::Component {
 public:
  /// `samples` is a `<code-samples speed="0.01">` of `<sample>`s.
  CodingFreelance(engine::Object& object, const engine::DataNode& samples);

  void JobStarted(int pay);
  void GenerateCode();
  /// What the send button and Return hand in. While a verdict shows, nothing more counts.
  void Submit(const std::string& input);

  /// "A" to "Z" without "I", "L" and "Q", then the digits.
  static constexpr std::string_view Alphabet = "ABCDEFGHJKMNOPRSTUVWXYZ0123456789";
  /// Where a key's characters may be put in, by their place in the key.
  static constexpr std::array<std::array<int, 2>, 7> kBands{
      {{0, 30}, {30, 60}, {60, 90}, {90, 120}, {120, 180}, {180, 220}, {220, 300}}};
  static constexpr std::size_t kShortestSample = 220;
  static constexpr int kTasks = 5;

  /// What all five found pays, and what fewer do: 4 give 75 %, 3 65 %, 2 45 %, 1 25 %.
  static float PayFor(int keysFound, float price);
  /// The `<sample>`s' texts. One too short to hold a key of six is refused.
  static std::vector<std::string> ReadSamples(const engine::DataNode& samples);
  /// The key's characters put into the sample, each before a place drawn from its band.
  static std::string HideKey(std::string sample, std::string_view key);

  std::vector<std::string> allSamples;
  std::string currentCode;
  int jobNumber = 1;
  int corretJobNumber = 0;
  int jobFinishPrice = 0;

 private:
  void OnShow() override;
  void Update(float dt) override;
  engine::Routine CheckNextJob();

  engine::Text& codeShowingTxt = Find<engine::Text>("codeShowingTxt");
  CodeShowing& codeShowing;
  engine::Field& codeinput = Find<engine::Field>("codeinput");
  engine::Button& sendBtn = Find<engine::Button>("sendBtn");
  engine::Object& accessGranted = Find("accessGranted");
  engine::Object& accessDenied = Find("accessDenied");
  engine::Object& finishJob = Find("finishJob");
  engine::Text& jobCountTxt = Find<engine::Text>("jobCountTxt");
  engine::Text& jobFinishMoneyTxt = Find<engine::Text>("jobFinishMoneyTxt");
  engine::Object& noMoneyObj = Find("noMoneyObj");
  engine::Object& tutorial = Find("tutorial");
  engine::Pending nextJob;
};

/// The freelance site: the offers, and the game that a taken one starts.
class Jobs : public engine::Component, public engine::Shared<Jobs> {
 public:
  Jobs(engine::Object& object, const engine::DataNode& samples);

  /// When the site starts, and each night.
  void SetAllJobs();
  void TakeCodingJob(int entranceFee, int fee, CodingJob& offer);
  void BackJobListToCoding();

  engine::Object& jobs = Find("jobs");
  engine::Object& codingJobs = Find("codingJobs");
  CodingFreelance& codingFreelance;
  std::vector<CodingJob*> _codingJobs;

 private:
  void Start() override { SetAllJobs(); }
  void OnShow() override { ShowMoney(); }
  void Update(float) override { ShowMoney(); }
  void ShowMoney();

  engine::Text& moneyTxt = Find<engine::Text>("moneyTxt");
};

}  // namespace computer
