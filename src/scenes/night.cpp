// What every feature does as an hour and as a night go by. The order of the lines matters.

#include "computer/coins/crypto_exchange.h"
#include "computer/freelance/freelance.h"
#include "computer/gambling/tournaments.h"
#include "computer/internet/fast_net_page.h"
#include "computer/internet/turbo.h"
#include "computer/jobs/job_king.h"
#include "computer/photos/zorn_hub_page.h"
#include "computer/shops/carts.h"
#include "foundation/ads/advertisements.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/day/sun_settings.h"
#include "foundation/day/time_manager.h"
#include "foundation/menu/feedback.h"
#include "foundation/needs/player_stats.h"
#include "games/countarstrika/countar_strika.h"
#include "home/bills/bill_manager.h"
#include "home/climate/world_climate.h"
#include "home/food/food_and_cloth.h"
#include "home/pets/cat_manager.h"
#include "home/pets/dog_manager.h"
#include "home/trash/trash.h"
#include "player/dealer/dealer_panel.h"
#include "player/town/ware.h"
#include "scenes/day.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/billboards/bilboard.h"
#include "streaming/channel/blender_page.h"
#include "streaming/donations/donate_manager.h"
#include "streaming/moderators/workers_page.h"
#include "streaming/stats/stream_calendar.h"
#include "streaming/studio/ops.h"
#include "streaming/videos/zoutube.h"
#include "vehicles/town_store.h"

namespace scenes {
namespace {

using foundation::PlayerStats;
using foundation::SleepManager;
using foundation::TimeManager;

// The streamer list is set before it is ordered, so the ordering works on this hour's entries.
void OneHourPassed() {
  streaming::Streams::Instance->SetStreamerList();
  streaming::Streams::Instance->ListedHighViewerToLow();
  computer::JobKing::Instance->CheckJobTimer();
  PlayerStats::Instance->OneHourPassed();
}

// Runs when the SleepManager reports that the player fell asleep. No Instance is checked for null,
// so every feature named here must be built before the first night.
void FellAsleep() {
  PlayerStats::Instance->RefillGamblingMotivation();
  computer::ZamazorCart::Instance->SpawnMyOrdersMethod();
  // The clock is put back to morning here, so the two calls above still see the old time and
  // everything below sees kMorning.
  TimeManager::Instance->awakeTime = 0;
  TimeManager::Instance->time = TimeManager::kMorning;
  // Each coin gets one CoinExchange a night, however long the player was awake.
  for (computer::Coin* coin : computer::CryptoExchange::Instance->allCoins) coin->CoinExchange();
  computer::ZornHubPage::DownSlepp();
  streaming::BlenderShowAds::Instance->Payment();
  computer::TurboManager::Instance->ResetTurbo();
  computer::Jobs::Instance->SetAllJobs();
  streaming::ZoutubePage::Instance->NextDay();
  PlayerStats::Instance->Sleep();
  streaming::StreamManager::Instance->CheckSleep();
  // Set before JobkingSleepMethod, so that the method finds the flag already true.
  computer::JobKing::Instance->jobChange = true;
  computer::JobKing::Instance->JobkingSleepMethod();
  PlayerStats::Instance->WeightChange();
  foundation::SunSettings::Instance->SetLightPosZero();
  computer::TournamentPage::Instance->GenerateTournaments();
  home::Tax::Instance->DailyCheck();
  // Whatever sets this flag, it holds no longer than until the next sleep.
  games::CountarStrika::Instance->banned = false;
  computer::FastNetPage::Instance->NextDayUpdates();
  // The current bill is checked before the status, so the status check sees any change made by the
  // first.
  home::BillManager::Instance->CheckCurrentBill();
  home::BillManager::Instance->CheckBillStatus();
  home::DogManager::Instance->OpenAllDogFood();
  player::DealerPanel::Instance->Sleeped();
  home::TrashPanel::Instance->DailyResetTrashPanel();
  home::GetAllFoodAndCloth();
}

// Hangs on aboutToSave rather than on waking, so it runs ahead of the save that the event
// announces.
void BeforeSave() { streaming::BilboardManager::Instance->CheckAllBilboards(); }

// Holds the part of the night's work that waits for the wokeUp event instead of running as the
// player falls asleep.
void WokeUp() {
  foundation::Feedback::Instance->ResetFeedback();
  streaming::WorkersPage::Instance->Sleeped();
  home::WorldClimateManager::Instance->ChangeWorldClimate();
  streaming::StreamCalendar::Instance->AddNewDayCalendar();
  player::RestockWares("buypill");
  player::RestockWares(vehicles::kZamazorProduct);
  streaming::DonateManager::Instance->SleepClear();
  // A stream still running at this point is ended; with none running, StopStream is not called.
  if (streaming::Ops::Instance->streamisStart) streaming::Ops::Instance->StopStream();
  home::CatManager::Instance->Sleep();
  // Stays last, so the new day is fully set up before the ad is asked for.
  foundation::Advertisements::Instance->ShowInterstialAd();
}

}  // namespace

// Needs only the TimeManager and SleepManager to exist. The handlers look up the other features
// when an event fires, so AddDay can bind them before the bag, home and computer are built. Call
// it once.
void BindNight() {
  TimeManager::Instance->oneHourPassed.Listen(OneHourPassed);
  SleepManager::Instance->fellAsleep.Listen(FellAsleep);
  SleepManager::Instance->aboutToSave.Listen(BeforeSave);
  SleepManager::Instance->wokeUp.Listen(WokeUp);
}

}  // namespace scenes
