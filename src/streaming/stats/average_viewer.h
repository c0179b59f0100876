#pragma once

#include <deque>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace streaming {

/// The channel's average viewers over its last five streams.
class AverageViewer : public engine::Component, public engine::Shared<AverageViewer> {
 public:
  using Component::Component;

  void AverageViewerSended(int viewer);
  void GetAverageViews();
  void SaveAverageViewer();
  void LoadAverageViewer();

  int averageViewer = 0;

 private:
  std::deque<int> averageViews;  // oldest first
};

}  // namespace streaming
