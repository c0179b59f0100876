#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace foundation {

enum class InfoType { health, hunger, hygiane, toilet, energy, money };

/// The popups beside the needs, which tell by how much one of them or the cash has just changed.
class InfoManager : public engine::Component, public engine::Shared<InfoManager> {
 public:
  using Component::Component;

  /// All rows go together, a few seconds after the first of them came.
  void SetInfo(InfoType infoType, float infoValue);

 private:
  void CloseAllOpenInfos();
};

}  // namespace foundation
