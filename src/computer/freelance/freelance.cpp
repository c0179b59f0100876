/*
 * Runs the freelance site: offers with random terms, and the five-task game behind a taken one. An
 * offer's button hands its terms to Jobs, which charges the entry fee, swaps the list for the game
 * and calls JobStarted. Each task goes from GenerateCode, which hides a fresh key in a sample and
 * has it typed out, through Submit, which shows a verdict, to CheckNextJob, which a second later
 * counts it and starts the next task or pays. The verdict panels are state as well as display:
 * CheckNextJob and OnShow read them.
 */
#include "computer/freelance/freelance.h"

#include <algorithm>

#include "computer/desktop/computer_click.h"
#include "engine/core/random.h"
#include "engine/text/strings.h"
#include "engine/text/translation.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "foundation/skills.h"

namespace computer {
namespace {

constexpr foundation::SkillKey kFreelancerMasterSkill{"freelancermasterskill"};
constexpr std::string_view kCodePrefix = "Code ";

}  // namespace

CodingJob::CodingJob(engine::Object& object) : Component(object) {
  Find<engine::Button>("takeJobBtn").clicked.Listen(*this, &CodingJob::TakeJobButton);
}

void CodingJob::SetJob() {
  // An entry fee of 20 offers a pay of 100. Even one key found of the five then pays 25, more than
  // the entry cost.
  entranceFee = engine::RandomInt(1, 30);
  fee = 5 * entranceFee;
  entranceFeeTxt.SetText(foundation::Dollars(static_cast<float>(entranceFee), 0));
  feeTxt.SetText(foundation::Dollars(static_cast<float>(fee), 0));
  object.SetActive(true);
}

void CodingJob::TakeJobButton() { Jobs::Instance->TakeCodingJob(entranceFee, fee, *this); }

CodeShowing::CodeShowing(engine::Object& object, float speed)
    : Component(object), speed(speed), txt(object.Require<engine::Text>()) {}

// Starts over with a new text, even in the middle of another. The pending letter is cancelled
// first, or it would run on into the new text beside the one that Update starts.
void CodeShowing::LetterToLetter(std::string_view text) {
  letter.Cancel();
  myCharList.assign(text.begin(), text.end());
  txt.SetText("");
  myStr.clear();
  charNumber = 0;
  charLetter = true;
  charRoutine = false;
}

// A routine ends while its page is away, and would leave the typing waiting for it.
void CodeShowing::OnShow() { charRoutine = letter.IsPending(); }

void CodeShowing::Update(float) {
  if (!charLetter || charRoutine) return;
  charRoutine = true;
  letter = StartRoutine(NextLetter());
}

// Adds one character per run; clearing charRoutine lets Update start the next run. The typing
// counts as over one wait after the last character, when a run finds nothing left to add.
engine::Routine CodeShowing::NextLetter() {
  co_await Seconds(speed);
  if (charNumber < myCharList.size()) {
    myStr += myCharList[charNumber++];
    txt.SetText(myStr);
  } else {
    charLetter = false;
  }
  charRoutine = false;
}

std::vector<std::string> CodingFreelance::ReadSamples(const engine::DataNode& samples) {
  std::vector<std::string> all;
  for (const engine::DataNode& sample : samples.children) {
    sample.ExpectKind("sample");
    std::string text(engine::Trimmed(sample.content));
    if (text.size() < kShortestSample) {
      sample.Fail("a code sample needs at least 220 characters, so that a key of six fits in it");
    }
    all.push_back(std::move(text));
  }
  if (all.empty()) samples.Fail("there is no code sample");
  return all;
}

// Members are set up in the order the class declares them, so codeShowingTxt must stay above
// codeShowing, whose component is added to that text's object.
CodingFreelance::CodingFreelance(engine::Object& object, const engine::DataNode& samples)
    : Component(object),
      allSamples(ReadSamples(samples)),
      codeShowing(codeShowingTxt.object.Add<CodeShowing>(samples.Get<float>("speed"))) {
  codeinput.submitted.Listen(*this, &CodingFreelance::Submit);
  sendBtn.clicked.Listen(*this, [this] { Submit(codeinput.GetText()); });
  Find<engine::Button>("hideTutorialBtn").clicked.Listen(*this, [this] { tutorial.SetActive(false); });
}

float CodingFreelance::PayFor(int keysFound, float price) {
  // What is taken off, by the keys found.
  constexpr float kCut[kTasks + 1] = {1, 0.75f, 0.55f, 0.35f, 0.25f, 0};
  // The table holds the share that is lost: a price of 100 with three keys found loses 35 and pays
  // 65.
  return price - price * kCut[std::clamp(keysFound, 0, kTasks)];
}

// The bands rise without overlapping, so each character lands behind the one before and the key
// reads in order: with draws of 12, 45, 60 and 100, the key "K7BA" goes in at just those places.
// Clamping to the sample's size keeps insert from throwing on a place past the end.
std::string CodingFreelance::HideKey(std::string sample, std::string_view key) {
  for (std::size_t i = 0; i < key.size() && i < kBands.size(); ++i) {
    const int p = engine::RandomInt(kBands[i][0], kBands[i][1]);
    sample.insert(std::min(static_cast<std::size_t>(p), sample.size()), 1, key[i]);
  }
  return sample;
}

// A gig that was under way as the page went away goes on: the entry fee is paid for it.
void CodingFreelance::OnShow() {
  tutorial.SetActive(true);
  if ((accessGranted.IsActive() || accessDenied.IsActive()) && !nextJob.IsPending()) {
    nextJob = StartRoutine(CheckNextJob());
  }
}

void CodingFreelance::JobStarted(int pay) {
  jobNumber = 1;
  corretJobNumber = 0;
  finishJob.SetActive(false);
  noMoneyObj.SetActive(false);
  accessGranted.SetActive(false);
  accessDenied.SetActive(false);
  // A verdict of an earlier gig may still be waiting; left alone, it would count into this one.
  nextJob.Cancel();
  codeinput.SetText("");
  GenerateCode();
  jobFinishPrice = pay;
}

void CodingFreelance::GenerateCode() {
  codeinput.SetInteractable(true);
  sendBtn.SetInteractable(true);
  currentCode.clear();
  // The upper bound is left out, so a key has four to six characters.
  const int length = engine::RandomInt(4, 7);
  for (int i = 0; i < length; ++i) currentCode += engine::RandomPick(Alphabet);
  const std::string text = HideKey(engine::RandomPick(allSamples), currentCode);
  codeShowingTxt.SetText(text);
  codeShowing.LetterToLetter(text);
}

void CodingFreelance::Update(float) { jobCountTxt.SetText(std::to_string(jobNumber) + "/5"); }

void CodingFreelance::Submit(const std::string& input) {
  // A second Return while the verdict shows would count the task again.
  if (input.empty() || !codeinput.IsInteractable() || nextJob.IsPending()) return;
  ComputerClickSfx();
  // With the key "A7KM", "Code A7KM" is granted and "Code A7K" denied, which uses up the task.
  // "code A7KM" only warns and leaves the field open for another try.
  if (input == std::string(kCodePrefix) + currentCode) {
    accessGranted.SetActive(true);
  } else if (!input.starts_with(kCodePrefix)) {
    foundation::Warn("The entered key must start with \"Code \"", 3);
    return;
  } else {
    accessDenied.SetActive(true);
  }
  codeinput.Unfocus();
  // Only GenerateCode turns the field and the button on again, so after the fifth task nothing
  // more can be handed in.
  codeinput.SetInteractable(false);
  sendBtn.SetInteractable(false);
  nextJob = StartRoutine(CheckNextJob());
}

engine::Routine CodingFreelance::CheckNextJob() {
  co_await Seconds(1);
  // The panel is the only record of a right answer, so it is read before it is hidden.
  if (accessGranted.IsActive()) ++corretJobNumber;
  accessGranted.SetActive(false);
  accessDenied.SetActive(false);
  ++jobNumber;
  codeinput.SetText("");
  if (jobNumber <= kTasks) {
    GenerateCode();
    co_return;
  }
  finishJob.SetActive(true);
  if (corretJobNumber == 0) {
    noMoneyObj.SetActive(true);
    jobFinishMoneyTxt.SetText(foundation::Dollars(0, 2));  // not the last gig's pay
    co_return;
  }
  noMoneyObj.SetActive(false);
  // The bonus joins the price before the cut and shrinks with it: 100 and a bonus of 30 pay 97.50
  // for four keys.
  if (foundation::HasLearned(kFreelancerMasterSkill)) jobFinishPrice += engine::RandomInt(10, 50);
  const float paid = PayFor(corretJobNumber, static_cast<float>(jobFinishPrice));
  foundation::kCardMoney.Add(paid);
  jobFinishMoneyTxt.SetText(foundation::Dollars(paid, 2));
}

Jobs::Jobs(engine::Object& object, const engine::DataNode& samples)
    : Component(object), codingFreelance(codingJobs.Add<CodingFreelance>(samples)) {
  object.ForEachBelow<CodingJob>([this](CodingJob& offer) { _codingJobs.push_back(&offer); });
  for (std::string_view back : {"backBtn", "finishBackBtn"}) {
    Find<engine::Button>(back).clicked.Listen(*this, &Jobs::BackJobListToCoding);
  }
}

// Rows of taken offers come back too. A gig under way keeps its pay, which JobStarted has copied.
void Jobs::SetAllJobs() {
  for (CodingJob* offer : _codingJobs) offer->SetJob();
}

void Jobs::TakeCodingJob(int entranceFee, int fee, CodingJob& offer) {
  if (foundation::TryPay(foundation::kCardMoney, static_cast<float>(entranceFee))) {
    offer.object.SetActive(false);
    jobs.SetActive(false);
    codingJobs.SetActive(true);
    codingFreelance.JobStarted(fee);
  } else {
    foundation::Warn(engine::Tr("You don't have enough entry fees to start work"), 1.5f);
  }
  ComputerClickSfx();
}

void Jobs::BackJobListToCoding() {
  jobs.SetActive(true);
  codingJobs.SetActive(false);
  ComputerClickSfx();
}

void Jobs::ShowMoney() { moneyTxt.SetText(foundation::Dollars(foundation::kCardMoney.Get(), 2)); }

}  // namespace computer
