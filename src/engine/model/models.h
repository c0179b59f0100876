#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace engine {

/// Everything that is built from shapes: the files under `data/models/` and `data/world/`.
/// A model is compiled at its first use, and its copies share their meshes and colliders.
class Models : public Shared<Models> {
 public:
  Models();

  Template Get(std::string_view name);
  /// A model as data uses it: `<mug color="red"/>`.
  Template Get(const DataNode& use);

  /// The model seen from the front, above and a little aside, on a clear ground. Drawn at its first use.
  Picture PictureOf(std::string_view name);
  Picture PictureOf(const DataNode& use);

  /// Around all of its shapes, in its own space.
  Bounds BoundsOf(const DataNode& use);

  std::vector<std::string> Names() const;
};

}  // namespace engine
