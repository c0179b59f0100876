#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/data/pieces.h"
#include "engine/scene/template.h"
#include "engine/ui/theme.h"

namespace engine {

/// The screens and shared pieces under `data/screens/`, styled by `data/theme.xml`.
class Screens : public Shared<Screens> {
 public:
  Screens();

  /// By its file's path, without the ending: "hud/prompts". An element's id becomes its object's name.
  Template Get(std::string_view path);
  /// A screen that is written elsewhere.
  Template Get(const DataNode& screen);
  std::vector<std::string> Paths() const;

 private:
  struct File {
    DataNode source;
    std::optional<Template> expanded;
  };

  Theme theme;
  Pieces pieces;
  std::map<std::string, File, std::less<>> files;
  std::deque<DataNode> expanded;  // elements point into these
};

}  // namespace engine
