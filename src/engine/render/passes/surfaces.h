#pragma once

#include <compare>
#include <map>

#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/patterns.h"
#include "engine/render/passes/view.h"

namespace engine {

/// Items, by the pass that draws them. A mesh with glass in it is on both lists.
struct SurfaceLists {
  void Clear();
  void Add(const DrawItem& item);

  DrawList solid;
  DrawList translucent;
};

/// Draws lit meshes. Its shaders are few, since each one is compiled in the frame that first needs it.
class Surfaces {
 public:
  void DrawSolid(SurfaceLists& lists, const View& view, const Lighting& lighting);
  void DrawTranslucent(SurfaceLists& lists, const View& view, const Lighting& lighting);

 private:
  enum class Skin { plain, patterned, picture, screen };

  struct Variant {
    auto operator<=>(const Variant&) const = default;

    Skin skin = Skin::plain;
    int shadowTaps = 0;
  };

  struct Shader {
    explicit Shader(const Variant& variant);

    gl::Program program;
    int pass = 0;  // the last for which it was told the view
  };

  static Variant VariantFor(const DrawList::Batch& batch, const Lighting& lighting);
  void BeginPass(const Lighting& lighting);
  void Use(const DrawList::Batch& batch, const View& view, const Lighting& lighting);

  PatternTextures patterns;
  std::map<Variant, Shader> shaders;
  int pass = 0;
};

}  // namespace engine
