/*
 * Keeps the latest viewer counts, at most five, and hands their mean to BlenderShowAds. Only the
 * mean is saved, so after a load it stands as a single sample for all the streams before.
 */
#include "streaming/stats/average_viewer.h"

#include <numeric>

#include "engine/store/key.h"
#include "streaming/audience/blender_show_ads.h"

namespace streaming {
namespace {

constexpr engine::Key<int> kAverageViewer{"averageviewer"};
constexpr std::size_t kSamples = 5;

}  // namespace

void AverageViewer::AverageViewerSended(int viewer) {
  averageViews.push_back(viewer);
  if (averageViews.size() > kSamples) averageViews.pop_front();
  GetAverageViews();
}

void AverageViewer::GetAverageViews() {
  if (averageViews.empty()) return;
  const long long sum = std::accumulate(averageViews.begin(), averageViews.end(), 0LL);
  // Whole division drops the fraction: 10, 11 and 11 sum to 32 and give 10.
  averageViewer = static_cast<int>(sum / static_cast<long long>(averageViews.size()));
  BlenderShowAds::Instance->averageViewer = averageViewer;
}

void AverageViewer::SaveAverageViewer() {
  GetAverageViews();
  kAverageViewer.Set(averageViewer);
}

void AverageViewer::LoadAverageViewer() {
  averageViewer = kAverageViewer.Get();
  // A zero is left out, as it would pull down the mean of the streams to come.
  if (averageViewer != 0) averageViews.push_back(averageViewer);
}

}  // namespace streaming
