#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace engine {

/// Everything that is built from shapes: the files under `data/models/` and `data/world/`.
/// A model is compiled at its first use, and its copies share their meshes and colliders.
/// Compiling needs `Palette`, `Layers`, `ComponentKinds`, `Translations` and, for lettering, `Fonts`.
class Models : public Shared<Models> {
 public:
  static constexpr int kPicturePixels = 192;  // across a picture, unless its user asks for more

  Models();
  /// With the definitions of these `<models>` alone.
  explicit Models(std::vector<DataNode> files);
  ~Models();

  bool Has(std::string_view name) const;
  /// A use of the model with all of its defaults.
  DataNode UseOf(std::string_view name) const;

  Template Get(std::string_view name) { return Get(UseOf(name)); }
  /// A model as data uses it: `<mug color="red"/>`.
  Template Get(const DataNode& use);

  /// The model seen from the front, above and a little aside, on a clear ground. Drawn at its first use.
  Picture PictureOf(std::string_view name) { return PictureOf(UseOf(name)); }
  Picture PictureOf(const DataNode& use, int pixels = kPicturePixels);

  /// Around all of its shapes that show, in its own space.
  Bounds BoundsOf(const DataNode& use);
  std::size_t TriangleCountOf(const DataNode& use);

  /// In the order of their files.
  std::vector<std::string> Names() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts;
};

}  // namespace engine
