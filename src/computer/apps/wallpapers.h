#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace computer {

/// The window in which the desktop's picture is chosen.
class Wallpapers : public engine::Component, public engine::Shared<Wallpapers> {
 public:
  explicit Wallpapers(engine::Object& object);

  /// Without a stored number that names a picture, the first one stays.
  void Load();

 private:
  void SetWallpaper(int num);

  engine::Object& allWallpapers;
  engine::Object& choices = Find("choices");
};

}  // namespace computer
