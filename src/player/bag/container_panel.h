#pragma once

#include <string_view>
#include <vector>

#include "foundation/audio/clip.h"
#include "player/bag/container.h"

namespace player {

class Slot;

/// Cells beside the bag that stand in for one container's places, from opening to closing.
class ContainerPanel : public engine::Component {
 public:
  /// The screen is a `<side-panel>` with a cell for each place. The sound is that of closing.
  ContainerPanel(engine::Object& object, std::string_view screen,
                 std::string_view closeClip = foundation::Clip::bagClose, float closeVolume = 0.05f);

  /// Opens the bag too, and freezes the player.
  void Open(Container& container);
  /// Closes the bag too, and gives the container what the cells hold.
  void Close();

  engine::Object& panel;

 protected:
  void CopyToContainer() const;

  const std::vector<Slot*> slots;
  engine::Ref<Container> current;

 private:
  const std::string_view closeClip;
  const float closeVolume;
};

}  // namespace player
