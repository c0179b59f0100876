/*
 * Runs the video site, where a recording becomes an upload, then a published video that gathers
 * money until the player takes it. SavedVideo hands its record to ZoutubePage and removes itself;
 * Update fills the slider, Publish makes the PublishedVideo row, and NextDay adds to its price.
 * The two flags updateStarted and uploadComplete hold the page to one upload at a time.
 * VideoSavedManager stores recordings in numbered slots that they keep, while published videos are
 * stored by their place in the list.
 */
#include "streaming/videos/zoutube.h"

#include <algorithm>

#include "computer/desktop/computer_click.h"
#include "computer/internet/internet_manager.h"
#include "engine/core/counts.h"
#include "engine/core/random.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "foundation/skills.h"
#include "streaming/audience/blender_show_ads.h"

namespace streaming {
namespace {

using engine::Text;

using foundation::Dollars;

// The keys of a slot: its number, then what it holds.
engine::Key<std::string, std::string> StringKey(int slot, std::string_view suffix) {
  return engine::Key<std::string>{suffix}.Of(std::to_string(slot));
}
engine::Key<float, std::string> FloatKey(int slot, std::string_view suffix) {
  return engine::Key<float>{suffix}.Of(std::to_string(slot));
}
engine::Key<int, std::string> IntKey(int slot, std::string_view suffix) {
  return engine::Key<int>{suffix}.Of(std::to_string(slot));
}

// Highest limit first, because SetYoutubeVideoLimit stops at the first skill that is learnt. A
// limit above VideoSavedManager::kSlots would let videos be published that SavePublished has no
// slot for.
constexpr struct {
  std::string_view skill;
  int limit;
} kLimits[] = {{"skillzoutube4", 30}, {"skillzoutube3", 20}, {"skillzoutube2", 15}, {"skillzoutube1", 10}};
constexpr int kFewestVideos = 5;
constexpr float kUploadPerSpeed = 0.2f * 5;  // percent a second for each unit of the download speed

}  // namespace

int EarningBase(int followers, const std::string& streamHour, int day) {
  constexpr struct {
    int below, base;
  } kBases[] = {{100, 3},    {400, 4},    {1000, 10},  {3000, 15},  {5000, 25},  {7000, 30},
                {10000, 35}, {15000, 50}, {25000, 60}, {50000, 70}, {100000, 75}};
  int base = 100;
  // The first band whose limit lies above the followers wins, so the limits must rise: 99
  // followers give 3, 100 give 4, and 100000 or more keep the 100 set above.
  for (const auto& band : kBases) {
    if (followers < band.below) {
      base = band.base;
      break;
    }
  }
  // A stream shorter than an hour earns a tenth in its first nights.
  const bool short_ = !streamHour.empty() && streamHour[0] == '0';
  // The division is between whole numbers: a base of 25 becomes 2. For "0+45" this holds through
  // day 4, and from day 5 the full base counts.
  return short_ && day <= 4 ? base / 10 : base;
}

Factor EarningFactor(int day) {
  constexpr Factor kFactors[] = {{0.7f, 1.3f}, {0.5f, 0.7f},  {0.2f, 0.5f},   {0.1f, 0.3f},
                                 {0.1f, 0.2f}, {0.05f, 0.1f}, {0.05f, 0.07f}, {0.01f, 0.02f}};
  // Day 1 takes the first pair, and day 8 and all later days share the last. The clamp also keeps
  // a day below 1 inside the table.
  return kFactors[std::clamp(day, 1, 8) - 1];
}

SavedVideo::SavedVideo(engine::Object& object, VideoRecord record)
    : Component(object), record(std::move(record)) {
  Find<Text>("videoName").SetText(this->record.streamName);
  Find<Text>("videoHour").SetText(this->record.streamHour);
  Find<engine::Button>("uploadBtn").clicked.Listen(*this, &SavedVideo::UploadButton);
}

void SavedVideo::UploadButton() {
  ZoutubePage& page = *ZoutubePage::Instance;
  // This has to come before the deletion, or a refused upload would cost the player the recording.
  if (!page.CanUpload()) return;
  // A copy, because DeleteVideoForce destroys the row that owns `record`.
  const VideoRecord kept = record;
  DeleteVideoForce();
  page.UploadVideo(kept);
}

void SavedVideo::DeleteVideoForce() {
  VideoSavedManager& manager = *VideoSavedManager::Instance;
  // A recording made since the last save has no slot yet, so there is nothing stored to release.
  if (mySaveSlot >= 0) {
    StringKey(mySaveSlot, "zoutubestreamhour").Set("");
    manager.slotIsFull[mySaveSlot] = false;
  }
  manager.Forget(*this);
  object.Destroy();
}

void VideoSavedManager::Forget(streaming::SavedVideo& video) { std::erase(AllVideos, &video); }

void VideoSavedManager::GenerateVideo(const std::string& videoName, const std::string& videoHour, float hour,
                                      int slot) {
  // Makes room by dropping the front of the list, which takes itself out through Forget. With at
  // most kSlots recordings held, SavedVideo can find a slot for every one.
  if (AllVideos.size() >= kSlots) AllVideos.front()->DeleteVideoForce();
  auto& video = Find<engine::RowTemplate>("videoObj")
                    .Add<streaming::SavedVideo>(VideoRecord{videoName, videoHour, hour});
  video.mySaveSlot = slot;
  AllVideos.push_back(&video);
}

void VideoSavedManager::SavedVideo() {
  for (streaming::SavedVideo* video : AllVideos) {
    // A recording's record is const, so one that already has a slot needs no second writing.
    if (video->mySaveSlot >= 0) continue;
    const auto free = std::ranges::find(slotIsFull, false);
    if (free == slotIsFull.end()) break;
    const int slot = static_cast<int>(free - slotIsFull.begin());
    StringKey(slot, "zoutubestreamname").Set(video->record.streamName);
    StringKey(slot, "zoutubestreamhour").Set(video->record.streamHour);
    FloatKey(slot, "zoutubestreamcounthour").Set(video->record.hour);
    *free = true;
    video->mySaveSlot = slot;
  }
  // Published videos are stored in the same call, so an uploaded recording leaves its slot and
  // appears among them together.
  ZoutubePage::Instance->SavePublished();
}

void VideoSavedManager::LoadVideo() {
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::string hours = StringKey(slot, "zoutubestreamhour").Get();
    // The stored hour decides whether a slot is in use; the name and the count of hours are not
    // looked at.
    if (hours.empty()) continue;
    slotIsFull[slot] = true;
    // The slot is passed on so that the row knows it is stored already; with the default of -1 the
    // next save would write it again into a second slot.
    GenerateVideo(StringKey(slot, "zoutubestreamname").Get(), hours,
                  FloatKey(slot, "zoutubestreamcounthour").Get(), slot);
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::string hours = StringKey(slot, "publishedzoutubestreamhour").Get();
    if (hours.empty()) continue;
    // The 0 stands for `hour`, which is not stored for published videos.
    ZoutubePage::Instance->GeneratePublishedVideos(
        {StringKey(slot, "publishedzoutubestreamname").Get(), hours, 0,
         FloatKey(slot, "publishedzoutubestreamprice").Get(), IntKey(slot, "publishedzoutubeday").Get()});
  }
}

PublishedVideo::PublishedVideo(engine::Object& object, VideoRecord record)
    : Component(object), record(std::move(record)) {
  Find<Text>("videoNameTxt").SetText(this->record.streamName);
  Find<Text>("videohourTxt").SetText(this->record.streamHour);
  Find<engine::Button>("deleteBtn").clicked.Listen(*this, &PublishedVideo::DeleteVideo);
  Show();
}

void PublishedVideo::Show() {
  Find<Text>("earningTxt").SetText(Dollars(record.price));
  Find<Text>("dayTxt").SetText(engine::Tr("Day {0}", record.day));
}

void PublishedVideo::UpdateDay() {
  // The day goes up before the sums, so a video published at day 0 earns its first money with the
  // factor of day 1.
  record.day = engine::AddWithinRange(record.day, 1);
  const int base = EarningBase(BlenderShowAds::Instance->totalFollowers, record.streamHour, record.day);
  const Factor factor = EarningFactor(record.day);
  // Earnings pile up on what is still unpaid. With 500 followers and a stream of "2+05", the first
  // night adds 10 times 0.7 to 1.3, so about 7 to 13.
  record.price += static_cast<float>(base) * engine::RandomFloat(factor.from, factor.to);
  Show();
}

void PublishedVideo::DeleteVideo() {
  // Leaves the list before the row goes, since Earnings, NextDay and SavePublished follow its
  // pointers. Money not yet taken goes with the video.
  ZoutubePage::Instance->Forget(*this);
  object.Destroy();
}

ZoutubePage::ZoutubePage(engine::Object& object)
    : Component(object), uploadSlider(Find<engine::Progress>("uploadSlider")) {
  Find<engine::Button>("publishBtn").clicked.Listen(*this, &ZoutubePage::Publish);
  Find<engine::Button>("takeMoneyBtn").clicked.Listen(*this, &ZoutubePage::OpenTakeMoneyPanel);
  Find<engine::Button>("getPaidBtn").clicked.Listen(*this, &ZoutubePage::GetPaid);
  Find<engine::Button>("closeMoneyBtn").clicked.Listen(*this, [this] {
    Find("takeMoneyPanel").SetActive(false);
  });
}

void ZoutubePage::Start() { SetYoutubeVideoLimit(); }

void ZoutubePage::SetYoutubeVideoLimit() {
  // Starts again from the lowest limit on each call. Start makes the first one; a skill learnt
  // later counts once this runs again.
  maxVideoLimit = kFewestVideos;
  for (const auto& [skill, limit] : kLimits) {
    if (foundation::HasLearned(foundation::SkillKey{skill})) {
      maxVideoLimit = limit;
      break;
    }
  }
}

bool ZoutubePage::CanUpload() const {
  // One upload at a time: another would take the place of the one that waits, and lose it.
  if (updateStarted || uploadComplete) return false;
  // Reached with no upload under way, so the published videos alone are counted: at a limit of 5,
  // the fifth may go up and the sixth may not.
  if (static_cast<int>(publishedVideos.size()) >= maxVideoLimit) {
    foundation::Warn(engine::Tr("You can't upload more videos"));
    return false;
  }
  return true;
}

void ZoutubePage::UploadVideo(const VideoRecord& record) {
  Find("publishedText").SetActive(false);
  Find("publishBtn").SetActive(false);
  uploadSlider.SetValue(0);
  // Overwrites whatever was held here, so callers must have asked CanUpload first.
  uploading = record;
  updateStarted = true;
  Find<Text>("uploadingName").SetText(record.streamName);
  Find("videoUploadingPanel").SetActive(true);
  computer::ComputerClickSfx();
}

void ZoutubePage::OnShow() { ShowLists(); }

void ZoutubePage::ShowLists() {
  Find<Text>("videoListTxt")
      .SetText(std::to_string(publishedVideos.size()) + "/" + std::to_string(maxVideoLimit));
  // The buttons follow the same two flags that CanUpload tests, and Update refreshes them each
  // frame.
  for (streaming::SavedVideo* video : VideoSavedManager::Instance->AllVideos)
    video->object.Find<engine::Button>("uploadBtn").SetInteractable(!updateStarted && !uploadComplete);
  Find("noVideoTxt").SetActive(VideoSavedManager::Instance->AllVideos.empty());
  Find("noPublishedTxt").SetActive(publishedVideos.empty());
}

void ZoutubePage::Update(float dt) {
  ShowLists();
  if (!updateStarted) return;
  // The slider itself holds the progress. At a speed of 10 it gains 10 * 1.0 = 10 percent a second
  // and fills in ten seconds; the cap stops a long frame from passing 100.
  const float value =
      std::min(100.0f, uploadSlider.Value() +
                           dt * computer::InternetManager::Instance->currentDownloadSpeed * kUploadPerSpeed);
  uploadSlider.SetValue(value);
  Find<Text>("sliderValueTxT").SetText("%" + engine::Fixed(value, 1));
  if (value < 100) return;
  Find<Text>("sliderValueTxT").SetText("%100");
  // Takes over from updateStarted, so that CanUpload goes on refusing until Publish has used
  // `uploading`.
  uploadComplete = true;
  Find("publishBtn").SetActive(true);
  updateStarted = false;
}

void ZoutubePage::Publish() {
  if (!uploadComplete) return;
  // Cleared before the row is made, so a second click can't publish the same video twice.
  uploadComplete = false;
  Find("publishedText").SetActive(true);
  Find("publishBtn").SetActive(false);
  GeneratePublishedVideos({uploading.streamName, uploading.streamHour, 0, 0, 0});
  CallAfter(1, &ZoutubePage::ClosedUploadPanel);
}

void ZoutubePage::ClosedUploadPanel() {
  Find("videoUploadingPanel").SetActive(false);
  computer::ComputerClickSfx();
}

void ZoutubePage::GeneratePublishedVideos(const VideoRecord& record) {
  // New rows go to the end, and that order decides the slot each one is stored in.
  publishedVideos.push_back(&Find<engine::RowTemplate>("publishedObj").Add<PublishedVideo>(record));
}

void ZoutubePage::Forget(PublishedVideo& video) { std::erase(publishedVideos, &video); }

float ZoutubePage::Earnings() const {
  float sum = 0;
  for (const PublishedVideo* video : publishedVideos) sum += video->record.price;
  return sum;
}

void ZoutubePage::OpenTakeMoneyPanel() {
  totalaccumulatedmoney = Earnings();
  Find<Text>("totalMoneyTxt").SetText(Dollars(totalaccumulatedmoney));
  Find<Text>("cardmoneyTxt").SetText(Dollars(foundation::kCardMoney.Get()));
  Find("takeMoneyPanel").SetActive(true);
}

// It pays what it clears, even if a night has added to it since the panel opened.
void ZoutubePage::GetPaid() {
  totalaccumulatedmoney = Earnings();
  foundation::kCardMoney.Add(totalaccumulatedmoney);
  totalaccumulatedmoney = 0;
  for (PublishedVideo* video : publishedVideos) {
    video->record.price = 0;
    video->Show();
  }
  // Stores the zeroed prices, so that LoadVideo can't bring back money already paid.
  SavePublished();
  Find<Text>("totalMoneyTxt").SetText(Dollars(totalaccumulatedmoney));
  Find<Text>("cardmoneyTxt").SetText(Dollars(foundation::kCardMoney.Get()));
}

void ZoutubePage::NextDay() {
  for (PublishedVideo* video : publishedVideos) video->UpdateDay();
}

void ZoutubePage::SavePublished() const {
  // Writes all the slots, the unused ones with an empty record. Without that, a deleted video
  // would come back on loading, as the ones after it move down a slot.
  for (int slot = 0; slot < VideoSavedManager::kSlots; ++slot) {
    const bool used = slot < static_cast<int>(publishedVideos.size());
    const VideoRecord empty;
    const VideoRecord& record = used ? publishedVideos[slot]->record : empty;
    StringKey(slot, "publishedzoutubestreamname").Set(record.streamName);
    StringKey(slot, "publishedzoutubestreamhour").Set(record.streamHour);
    FloatKey(slot, "publishedzoutubestreamprice").Set(record.price);
    IntKey(slot, "publishedzoutubeday").Set(record.day);
  }
}

}  // namespace streaming
