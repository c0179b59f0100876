#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/template.h"

namespace engine {

/// The screens and shared pieces under `data/screens/`, styled by `data/theme.xml`.
class Screens : public Shared<Screens> {
 public:
  Screens();

  /// By its file's path, without the ending: "hud/prompts". An element's id becomes its object's name.
  Template Get(std::string_view path);
  std::vector<std::string> Paths() const;
};

}  // namespace engine
