/*
 * Declares the shared panel that UseCase opens on the case being examined, with one remembered
 * item pointer for each of the case's kPlaceCount places.
 */
#pragma once

#include <array>

#include "computer/hardware/case.h"
#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "player/bag/container_panel.h"

namespace computer {

/// The inside of a case, beside the bag.
class CasePanel : public player::ContainerPanel, public engine::Shared<CasePanel> {
 public:
  explicit CasePanel(engine::Object& object);

  void OpenCasePanel(Case& activeCase);

 private:
  void LateUpdate(float dt) override;

  std::array<engine::LastValue<const player::Item*>, Case::kPlaceCount> labelled;
};

}  // namespace computer
