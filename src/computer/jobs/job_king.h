#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class Icon;
class Text;
}  // namespace engine

namespace computer {

class JobKing;

/// One offer of the job board: `<work-offer job="1" name="Pizza cook"/>`, in a row with its texts and its
/// button. Each night gives it a new wage, start hour, length and energy.
class Work : public engine::Component {
 public:
  Work(engine::Object& object, const engine::DataNode& node);

  /// Takes the offer, once a day.
  void GetToWork();
  void RandomStatsForJobs();

  const int jobID;               // the work place, 1 to 6
  const std::string jobNameTxt;  // in English; shown in the player's language
  int jobmoney = 0;              // dollars per hour
  int jobStartTime = 0;          // the start hour
  int jobEnergy = 0;             // energy per hour
  int jobStopTime = 0;           // the length in hours
  int jobMaxTime = 0;            // the end hour

 private:
  engine::Text& moneyTxt;
  engine::Text& hourstxt;
  engine::Text& energyTxt;
};

/// The job board, JobKing Inc., and the job that the player holds: one at a time, changed at most once a day,
/// worked at its place in town.
class JobKing : public engine::Component, public engine::Shared<JobKing> {
 public:
  explicit JobKing(engine::Object& object);

  void GetAJob(const Work& work);
  void QuitJob();
  /// Each night, and as the page is built: new offers, and a new day's reminder.
  void JobkingSleepMethod();
  /// Each hour: the phone's reminder of a shift that starts within about three hours.
  void CheckJobTimer();
  /// The day's offers, drawn once a day as the page first shows.
  void RollOffers();
  void SaveJob() const;
  void LoadJob();

  /// The work place's number of a fixture's action tag; 0 for none of them.
  static int WorkplaceOf(std::string_view tag);

  int hourlyWage = 0;  // 0 while unemployed
  int workingHoursStart = 0;
  int jobMaxTime = 0;   // the end hour
  int energySpent = 0;  // per hour
  std::string currentjobName;
  int jobID = 0;  // the work place of the job held, 1 to 6; 0 while unemployed
  bool jobChange = true;
  bool messagesSended = false;
  std::vector<Work*> works;
  bool offersRolled = false;

 private:
  void OnShow() override { RollOffers(); }
  void ShowUnemployed();
  void ShowHeldJob();

  engine::Text& currentJobTxt;
  engine::Text& hourlyWageTxt;
  engine::Text& workingHoursTxt;
  engine::Text& energySpentTxt;
  engine::Icon& jobSpriteImage;
  engine::Object& quitBtn;
};

/// The shift: the fade, the shift's hours on the clock, then the pay in cash, halved when
/// `energyisrequired` is false, and the energy.
engine::Routine JobIsStart(bool energyisrequired);

/// The check-in at a work place, on E: the job's own place, within an hour of its start, with the energy.
void StartWorkAt(int workplace);
/// The ray's action of the six work places.
void UseWorkplace(engine::Object& place);

}  // namespace computer
