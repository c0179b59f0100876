#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace streaming {

/// A channel level's subscriber goal, and the share of the earnings that the site keeps.
struct LevelTerms {
  bool operator==(const LevelTerms&) const = default;

  int subsGoals;
  int blenderShare;  // percent
};
/// A partner gives the site 15 points less.
LevelTerms TermsFor(int blenderLevel, bool isPartner);
/// The level that a channel climbs to from `level` with that many subscribers.
int LevelFor(int level, int totalSubs);

/// The channel on the streaming site: what it has gathered over all its streams, its advertising breaks, and
/// the payday every third night.
class BlenderShowAds : public engine::Component, public engine::Shared<BlenderShowAds> {
 public:
  explicit BlenderShowAds(engine::Object& object);

  void SaveGame() const;
  void LoadGame();
  /// Each night: the partner review, and every third night the channel's earnings to the bank.
  void Payment();
  /// A break of advertising in the live stream, `seconds` long as the viewers see it.
  void ShowAds();
  void closechatreaction() { chatAdsReaction = false; }
  void CheckBlenderLevel();
  void CheckBlenderLevelUp();

  int totalFollowers = 0;
  int totalSubs = 0;
  int averageViewer = 0;
  int blenderLevel = 0;
  int subsGoals = 0;
  int blenderShare = 0;
  bool isPartner = false;
  float adsRevenues = 0;
  float expectedEarnings = 0;
  int paymentDate = 3;  // nights until payday
  float timer = 80;     // of the break that runs, in seconds
  bool adsShowing = false;
  float adsValue = 0;
  float expectedAdsRev = 0;
  bool chatAdsReaction = false;
  /// How long a break is, from the site's slider.
  float adsLength = 0;

 private:
  void Update(float dt) override;
};

}  // namespace streaming
