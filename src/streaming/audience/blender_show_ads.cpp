#include "streaming/audience/blender_show_ads.h"

#include "engine/store/key.h"

namespace streaming {
namespace {

constexpr engine::Key<int> kTotalFollowers{"totalfollowers"};
constexpr engine::Key<int> kTotalSubs{"totalsubs"};
constexpr engine::Key<int> kAverageViewer{"avereageviewer"};  // so spelled in saved games

}  // namespace

void BlenderShowAds::SaveGame() const {
  kTotalFollowers.Set(totalFollowers);
  kTotalSubs.Set(totalSubs);
  kAverageViewer.Set(averageViewer);
}

void BlenderShowAds::LoadGame() {
  totalFollowers = kTotalFollowers.Get();
  totalSubs = kTotalSubs.Get();
  averageViewer = kAverageViewer.Get();
}

}  // namespace streaming
