#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class Progress;
class Text;
}  // namespace engine

namespace streaming {

/// A recording or a video as the night keeps it.
struct VideoRecord {
  std::string streamName;
  std::string streamHour;  // the stream's clock, "2+05"
  float hour = 0;          // for a recording: its stream hours
  float price = 0;         // for a published video: what it has earned and not paid
  int day = 0;             // nights since it was published
};

/// A recording of a stream, as a row of the video site.
class SavedVideo : public engine::Component {
 public:
  SavedVideo(engine::Object& object, VideoRecord record);

  void UploadButton();
  void DeleteVideoForce();

  const VideoRecord record;
  /// The slot that keeps it, from 0; -1 until the night saves it.
  int mySaveSlot = -1;
};

/// A published video, which earns each night.
class PublishedVideo : public engine::Component {
 public:
  PublishedVideo(engine::Object& object, VideoRecord record);

  void UpdateDay();
  void DeleteVideo();
  void Show();

  VideoRecord record;  // its price is `earningPrice`
};

/// The recordings of the studio, waiting to be uploaded.
class VideoSavedManager : public engine::Component, public engine::Shared<VideoSavedManager> {
 public:
  static constexpr int kSlots = 30;

  using Component::Component;

  void GenerateVideo(const std::string& videoName, const std::string& videoHour, float hour, int slot = -1);
  void SavedVideo();
  void LoadVideo();
  void Forget(streaming::SavedVideo& video);

  std::vector<streaming::SavedVideo*> AllVideos;  // oldest first

 private:
  std::vector<bool> slotIsFull = std::vector<bool>(kSlots);
  friend class streaming::SavedVideo;
};

/// The video site: a recording is uploaded at the line's speed, published, and earns each night.
class ZoutubePage : public engine::Component, public engine::Shared<ZoutubePage> {
 public:
  explicit ZoutubePage(engine::Object& object);

  void SetYoutubeVideoLimit();
  /// Whether a recording can be uploaded now; it says why not.
  bool CanUpload() const;
  void UploadVideo(const VideoRecord& record);
  void Publish();
  void ClosedUploadPanel();
  void OpenTakeMoneyPanel();
  void GetPaid();
  /// Each night.
  void NextDay();
  void GeneratePublishedVideos(const VideoRecord& record);
  void SavePublished() const;
  void Forget(PublishedVideo& video);

  std::vector<PublishedVideo*> publishedVideos;
  int maxVideoLimit = 5;
  float totalaccumulatedmoney = 0;
  bool updateStarted = false;
  bool uploadComplete = false;

 private:
  void Start() override;
  void OnShow() override;
  void Update(float dt) override;
  void ShowLists();
  float Earnings() const;

  engine::Progress& uploadSlider;
  VideoRecord uploading;
};

/// What a published video earns on a night: the base of the channel's followers, for a video of that
/// age.
int EarningBase(int followers, const std::string& streamHour, int day);
struct Factor {
  float from, to;
};
Factor EarningFactor(int day);

}  // namespace streaming
