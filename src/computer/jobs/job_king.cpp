/*
 * Runs the job board from offer to paid shift. A night marks the offers as undrawn, RollOffers
 * draws them once the page is showing, and a click on an offer copies it into JobKing's fields,
 * which are the held job. The reminder, the saving and the check-in all work from those fields. At
 * a work place, UseWorkplace turns the place's tag into a number, StartWorkAt checks job, hour and
 * energy, and JobIsStart then plays the shift and settles the pay. The stored keys change in
 * SaveJob, and in QuitJob for the wage alone.
 */
#include "computer/jobs/job_king.h"

#include <fmt/format.h>
#include <array>
#include <cmath>

#include "computer/desktop/computer_click.h"
#include "engine/core/random.h"
#include "engine/store/key.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/day/time_manager.h"
#include "foundation/hud/character_info.h"
#include "foundation/hud/info_manager.h"
#include "foundation/hud/tip_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "home/phone/phone.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"
#include "player/town/item_info.h"

namespace computer {
namespace {

using engine::Key;
using engine::RandomInt;
using engine::Seconds;
using engine::Tr;
using foundation::Warn;

// The wage doubles as the mark of a stored job: LoadJob takes zero or less as unemployed and then
// ignores the other five keys.
constexpr Key<int> kHourlyWage{"hourlywage"};
constexpr Key<int> kWorkingHoursStart{"workinghoursstart"};
constexpr Key<int> kWorkingHoursStop{"workinghoursstop"};
constexpr Key<int> kEnergySpent{"energyspent"};
constexpr Key<std::string> kCurrentJobName{"currentjobname"};
constexpr Key<int> kJobKingId{"jobkingid"};

/// By work place number; 0 is the unemployed.
constexpr std::array<std::string_view, 7> kJobSprites = {
    "account-search", "pizza", "cart", "taxi", "silverware-variant", "car-connected", "truck-delivery"};
/// By work place number, from 1.
constexpr std::array<std::string_view, 6> kWorkplaceTags = {"jobpizza",  "jobcashier", "jobtaxi",
                                                            "jobwaiter", "ubarjob",    "jobdelivery"};

// The reminder goes out when the gap is below this, so a shift at 15 is announced at 12, 3 hours
// off, but not yet at 11, 4 hours off.
constexpr float kReminderHours = 3.1f;
constexpr float kLeastEnergy = 5;

std::string Hours(int start, int end) { return fmt::format("{}-{}", start, end); }

void SetAway(bool value) {
  player::PlayerController::Instance->freezed = value;
  foundation::SleepManager::Instance->faderAnim.SetBool("on", value);
}

}  // namespace

Work::Work(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      jobID(node.Get<int>("job")),
      jobNameTxt(node.Text("name")),
      moneyTxt(Find<engine::Text>("moneyTxt")),
      hourstxt(Find<engine::Text>("hourstxt")),
      energyTxt(Find<engine::Text>("energyTxt")) {
  Find<engine::Button>("takeBtn").clicked.Listen(*this, &Work::GetToWork);
}

void Work::GetToWork() {
  JobKing& board = *JobKing::Instance;
  // QuitJob leaves jobChange as it is, so quitting a job just taken does not open the board for
  // another.
  if (!board.jobChange) return Warn(Tr("You can't change your job right now."), 1.5f);
  board.GetAJob(*this);
}

void Work::RandomStatsForJobs() {
  jobmoney = RandomInt(30, 50);
  jobStartTime = RandomInt(12, 19);
  jobEnergy = RandomInt(4, 10);
  jobStopTime = RandomInt(2, 5);
  // A start of 14 and a length of 3 hours give an end of 17; an hourly energy of 6 is then shown
  // as -18 for the whole shift.
  jobMaxTime = jobStartTime + jobStopTime;
  moneyTxt.SetText(fmt::format("${}", jobmoney));
  hourstxt.SetText(Hours(jobStartTime, jobMaxTime));
  energyTxt.SetText(fmt::format("-{}", jobEnergy * jobStopTime));
}

// Its texts are set as it is built, before a saved job can be loaded over them.
JobKing::JobKing(engine::Object& object)
    : Component(object),
      currentJobTxt(Find<engine::Text>("currentJobTxt")),
      hourlyWageTxt(Find<engine::Text>("hourlyWageTxt")),
      workingHoursTxt(Find<engine::Text>("workingHoursTxt")),
      energySpentTxt(Find<engine::Text>("energySpentTxt")),
      jobSpriteImage(Find<engine::Icon>("jobSpriteImage")),
      quitBtn(Find("quitBtn")) {
  object.ForEachBelow<Work>([this](Work& work) { works.push_back(&work); });
  quitBtn.Require<engine::Button>().clicked.Listen(*this, &JobKing::QuitJob);
  ShowUnemployed();
  JobkingSleepMethod();
}

// Copies the offer's numbers, so the held job keeps its terms when the next roll changes the row.
void JobKing::GetAJob(const Work& work) {
  hourlyWage = work.jobmoney;
  workingHoursStart = work.jobStartTime;
  energySpent = work.jobEnergy;
  jobMaxTime = work.jobMaxTime;
  jobID = work.jobID;
  currentjobName = work.jobNameTxt;
  jobChange = false;
  ShowHeldJob();
  ComputerClickSfx();
}

void JobKing::QuitJob() {
  jobID = 0;
  hourlyWage = 0;
  // Written at once, since SaveJob skips an unemployed player and would leave the old wage for
  // LoadJob to bring back.
  kHourlyWage.Set(0);
  ShowUnemployed();
}

void JobKing::JobkingSleepMethod() {
  offersRolled = false;
  // If the page is open already, the offers are drawn at once instead of waiting for OnShow.
  if (object.IsActiveInTree()) RollOffers();
  messagesSended = false;
}

// The day's offers are drawn as the page first shows them, so that a day without a look at the board takes
// nothing from the chance of the rest of the game.
void JobKing::RollOffers() {
  // Reopening the page must not change the day's offers, so a second call does nothing until
  // JobkingSleepMethod clears the flag.
  if (offersRolled) return;
  offersRolled = true;
  for (Work* work : works) work->RandomStatsForJobs();
}

void JobKing::CheckJobTimer() {
  if (hourlyWage < 1 || messagesSended) return;
  if (std::abs(static_cast<float>(workingHoursStart) - foundation::TimeManager::Instance->time) >=
      kReminderHours)
    return;
  messagesSended = true;
  home::PhoneManager::Instance->GeneratePhoneMessage(
      "JobKing Inc.",
      Tr("Your {0} job will start at {1}:00. Please be at work in time. Your employer can rate your work.",
         Tr(currentjobName), workingHoursStart));
}

void JobKing::SaveJob() const {
  if (hourlyWage <= 1) return;
  kHourlyWage.Set(hourlyWage);
  kWorkingHoursStart.Set(workingHoursStart);
  kWorkingHoursStop.Set(jobMaxTime);
  kEnergySpent.Set(energySpent);
  kCurrentJobName.Set(currentjobName);
  kJobKingId.Set(jobID);
}

void JobKing::LoadJob() {
  if (kHourlyWage.Get() <= 0) {
    jobID = 0;
    hourlyWage = 0;
    return ShowUnemployed();
  }
  hourlyWage = kHourlyWage.Get();
  workingHoursStart = kWorkingHoursStart.Get();
  jobMaxTime = kWorkingHoursStop.Get();
  energySpent = kEnergySpent.Get();
  currentjobName = kCurrentJobName.Get();
  jobID = kJobKingId.Get();
  ShowHeldJob();
}

// The position in the tag table plus one is the work place number, the same number that an offer's
// jobID holds, so the order of the table matters: "jobtaxi" is at index 2 and gives 3, whose
// sprite is "taxi".
int JobKing::WorkplaceOf(std::string_view tag) {
  for (std::size_t i = 0; i < kWorkplaceTags.size(); ++i) {
    if (kWorkplaceTags[i] == tag) return static_cast<int>(i) + 1;
  }
  return 0;
}

void JobKing::ShowUnemployed() {
  currentJobTxt.SetTranslated(engine::TrLater("Unemployed"));
  hourlyWageTxt.SetText("$0");
  workingHoursTxt.SetText("0-0");
  energySpentTxt.SetText("-0");
  jobSpriteImage.SetIcon(kJobSprites[0]);
  quitBtn.SetActive(false);
}

void JobKing::ShowHeldJob() {
  currentJobTxt.SetTranslated(currentjobName);
  hourlyWageTxt.SetText(fmt::format("${}", hourlyWage));
  workingHoursTxt.SetText(Hours(workingHoursStart, jobMaxTime));
  energySpentTxt.SetText(fmt::format("-{}", energySpent));
  // A stored number may lie outside the sprite table; anything but 0 to 6 falls back to the first
  // sprite rather than reading past the array.
  const bool known = jobID >= 0 && jobID < static_cast<int>(kJobSprites.size());
  jobSpriteImage.SetIcon(kJobSprites[known ? jobID : 0]);
  quitBtn.SetActive(true);
}

engine::Routine JobIsStart(bool energyisrequired) {
  using foundation::AudioManager;
  using foundation::Clip;
  using foundation::InfoManager;
  using foundation::InfoType;
  const JobKing& job = *JobKing::Instance;
  if (!energyisrequired) foundation::Think(Tr("I'll get paid less because my energy is low"));
  SetAway(true);
  AudioManager::Instance->PlaySound(Clip::buttonPress, 1);
  co_await Seconds(0.5f);
  AudioManager::Instance->PlaySound(Clip::crowdSfx, 0.1f);
  const int hours = job.jobMaxTime - job.workingHoursStart;
  foundation::TimeManager::Instance->time += static_cast<float>(hours);
  co_await Seconds(2.5f);
  // Whole dollars before halving, so that a half pay may end in .5.
  const float pay = static_cast<float>(job.hourlyWage * hours) / (energyisrequired ? 1.0f : 2.0f);
  // The whole shift's energy is taken even at half pay: at $35, 3 hours and 6 energy an hour, full
  // pay is 105 and half pay 52.5, with 18 energy taken in both cases.
  const float energy = static_cast<float>(job.energySpent * hours);
  foundation::kMoney.Add(pay);
  foundation::PlayerStats::Instance->energy -= energy;
  SetAway(false);
  InfoManager::Instance->SetInfo(InfoType::money, pay);
  InfoManager::Instance->SetInfo(InfoType::energy, -energy);
}

void StartWorkAt(int workplace) {
  const JobKing& job = *JobKing::Instance;
  if (job.jobID != workplace) return Warn(Tr("You are not working here"), 1.5f);
  // Positive before the start, negative after it: for a start at 14, a time of 13.5 gives 0.5 and
  // passes, 15.5 gives -1.5 and is too late, and 12 gives 2 and is only told the start hour.
  const float d = static_cast<float>(job.workingHoursStart) - foundation::TimeManager::Instance->time;
  if (d >= -1 && d <= 1) {
    const int need = job.energySpent * (job.jobMaxTime - job.workingHoursStart);
    const float energy = foundation::PlayerStats::Instance->energy;
    // Enough energy for the whole shift gives full pay; below that, kLeastEnergy still lets the
    // player in at half pay. For a need of 18, having 18 earns it all, 10 earns half and 4 is
    // turned away.
    if (energy >= static_cast<float>(need) || energy >= kLeastEnergy) {
      player::PlayerController::Instance->StartRoutine(JobIsStart(energy >= static_cast<float>(need)));
      return;
    }
    return Warn(Tr("The minimum energy required to get started:{0}", need), 3);
  }
  if (d <= 0) return Warn(Tr("Please come to work on time. The work has already begun"), 3);
  Warn(Tr("Start time of your job:{0}:00", job.workingHoursStart), 3);
}

void UseWorkplace(engine::Object& place) {
  if (!player::Offer(foundation::Prompt::E, Tr("Press to start work"))) return;
  StartWorkAt(JobKing::WorkplaceOf(place.Require<player::ItemInfo>().itemTag));
}

}  // namespace computer
