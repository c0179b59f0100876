/*
 * Lays an element's attributes over the finish it inherits. An attribute that is absent leaves the
 * present value alone, so reading a group and then a shape inside it into a copy gives the shape
 * the group's look. Words are looked up in the tables here, and fractions and side names that do
 * not fit are reported through the node.
 */
#include "engine/model/finish.h"

#include <algorithm>

#include "engine/model/shapes.h"

namespace engine {
namespace {

constexpr Named<Pattern> kPatterns[] = {
    {"none", Pattern::none},         {"wood", Pattern::wood},       {"planks", Pattern::planks},
    {"tile", Pattern::tile},         {"checker", Pattern::checker}, {"brick", Pattern::brick},
    {"asphalt", Pattern::asphalt},   {"grass", Pattern::grass},     {"paving", Pattern::paving},
    {"concrete", Pattern::concrete}, {"plaster", Pattern::plaster}, {"stripes", Pattern::stripes},
    {"fabric", Pattern::fabric},     {"carpet", Pattern::carpet},   {"shingles", Pattern::shingles},
    {"siding", Pattern::siding},     {"gravel", Pattern::gravel},   {"grille", Pattern::grille},
    {"windows", Pattern::windows},
};

constexpr Named<Finish::Solidity> kSolidities[] = {
    {"true", Finish::Solidity::solid}, {"false", Finish::Solidity::none}, {"only", Finish::Solidity::unseen},
    {"1", Finish::Solidity::solid},    {"0", Finish::Solidity::none},
};

// The natural fit has no word, so a shape inside a group that names a fit can choose another but
// not return to it.
constexpr Named<Finish::Fit> kFits[] = {
    {"box", Finish::Fit::box},   {"sphere", Finish::Fit::sphere}, {"capsule", Finish::Fit::capsule},
    {"hull", Finish::Fit::hull}, {"mesh", Finish::Fit::mesh},
};

void ReadFraction(const DataNode& node, std::string_view name, float& fraction) {
  fraction = node.Get(name, fraction);
  // A NaN fails here too, since it is unequal to everything.
  if (fraction != Clamp01(fraction)) node.Fail(name, "must be from 0 to 1");
}

ShapeSides ReadHidden(const DataNode& node) {
  ShapeSides sides;
  for (const std::string& word : node.Get<std::vector<std::string>>("hide")) {
    const auto* side = std::ranges::find(kShapeSides, word, &Named<Vec3>::name);
    if (side == std::end(kShapeSides)) node.Fail("hide", "may list: front back left right top bottom");
    // A side's place in `kShapeSides` is its bit, so the table's order matters. Naming a side
    // twice changes nothing.
    sides.set(side - kShapeSides);
  }
  return sides;
}

}  // namespace

void Finish::Read(const DataNode& node) {
  ReadPaint(node, "");
  ReadFraction(node, "glow", glow);
  ReadFraction(node, "night-glow", nightGlow);
  ReadFraction(node, "gloss", gloss);
  ReadFraction(node, "shade", shade);
  if (node.Has("smooth")) smooth = node.Get<bool>("smooth");
  // The list replaces the inherited one: `top` inside a group that hides `bottom` hides the top
  // alone.
  if (node.Has("hide")) hidden = ReadHidden(node);

  solidity = node.Choice("solid", kSolidities, solidity);
  // This comes after `solid` so that a trigger wins when both are given. When false, it leaves the
  // solidity as it was.
  if (node.Get("trigger", false)) solidity = Solidity::trigger;
  fit = node.Choice("collider", kFits, fit);
  if (node.Has("tag")) tag = node.Text("tag");
}

void Finish::ReadPaint(const DataNode& node, const std::string& prefix) {
  color = node.Get(prefix + "color", color);
  pattern = node.Choice(prefix + "pattern", kPatterns, pattern);
  if (node.Has(prefix + "pattern-size")) patternSize = ReadSize<Vec2>(node, prefix + "pattern-size");
  grain = node.Get(prefix + "grain", grain);
}

}  // namespace engine
