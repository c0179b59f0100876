#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace streaming {

/// The channel on the streaming site: what it has gathered over all its streams.
class BlenderShowAds : public engine::Component, public engine::Shared<BlenderShowAds> {
 public:
  using Component::Component;

  void SaveGame() const;
  void LoadGame();

  int totalFollowers = 0;
  int totalSubs = 0;
  int averageViewer = 0;
};

}  // namespace streaming
