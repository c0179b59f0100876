/*
 * Turns a line of text or an icon into a flat form, so that the mesher can treat it like any other
 * shape: the readers pick outline, origin and scale, and one shared helper builds and turns the
 * faces.
 */
#include "engine/model/lettering.h"

#include <algorithm>

#include "engine/model/forms.h"
#include "engine/model/shapes.h"
#include "engine/text/fonts.h"
#include "engine/text/translation.h"

namespace engine {
namespace {

/// How much of the line lies left of its origin.
constexpr Named<float> kAlignments[] = {{"left", 0.0f}, {"center", 0.5f}, {"right", 1.0f}};

Polyhedron Lettered(const DataNode& node, const Lettering& lettering, Vec2 origin, float scale) {
  Polyhedron form{.crease = 0};
  for (const Lettering::Shape& blot : lettering.shapes) {
    std::vector<Polygon> polygons = {blot.outer};
    polygons.insert(polygons.end(), blot.holes.begin(), blot.holes.end());
    for (Polygon& polygon : polygons) {
      // The origin is given in the outline's own units, so it has to be taken off before scaling.
      for (Vec2& point : polygon) point = (point - origin) * scale;
    }
    AddFlatFace(form, polygons);
  }
  // The faces are built toward +Z and turned only once all of them are in.
  form.Turn(ReadFacing(node, kForward));
  return form;
}

}  // namespace

Polyhedron ReadLabel(const DataNode& node) {
  const std::string written = node.Text(node.Has("raw") ? "raw" : "text");
  const Lettering lettering =
      Fonts::Instance->TextOutline(node.Has("raw") ? std::string_view(written) : Tr(written),
                                   node.Choice("font-weight", kWeights, Weight::bold));
  // The tighter limit wins. Without "fit" the second term is infinite, so "size" alone decides.
  const float scale =
      std::min(ReadLength(node, "size") / kCapHeight, ReadLength(node, "fit", INFINITY) / lettering.width);
  return Lettered(node, lettering,
                  {lettering.width * node.Choice("align", kAlignments, 0.5f), kCapHeight / 2}, scale);
}

Polyhedron ReadGlyph(const DataNode& node) {
  const Lettering icon = Fonts::Instance->IconOutline(Fonts::Instance->ReadIcon(node, "icon"));
  return Lettered(node, icon, Vec2(0.5f), ReadLength(node, "size"));
}

}  // namespace engine
