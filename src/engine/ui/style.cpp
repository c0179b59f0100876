/*
 * Turns the attributes of a data node into layout rules and an element's look. Tables of readers
 * map an attribute's name to a function that parses its text and stores the result in a target.
 * Styling::Apply offers each attribute to the four tables in turn, then tries what is left as the
 * look of one state, such as hovered-fill. Nothing is cleared between calls, so styles are layered
 * by applying them in order, and a later value replaces an earlier one. Named measures, shadows
 * and tones come from Theme::Instance, which must be set before such an attribute is read.
 */
#include "engine/ui/style.h"

#include <algorithm>

#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

// Words for both axes share one table: left and top are start, right and bottom are end. The axis
// is not checked, so "top" and "left" store the same value wherever they are written.
constexpr Named<Alignment> kAlignments[] = {
    {"start", Alignment::start},     {"center", Alignment::center},   {"end", Alignment::end},
    {"stretch", Alignment::stretch}, {"between", Alignment::between}, {"left", Alignment::start},
    {"right", Alignment::end},       {"top", Alignment::start},       {"bottom", Alignment::end}};
// Shares of the width and the height, counted from the top left corner: "bottom" is half way
// across and all the way down.
const Named<Vec2> kAnchors[] = {{"top-left", {0, 0}},    {"top", {0.5f, 0}},       {"top-right", {1, 0}},
                                {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
                                {"bottom-left", {0, 1}}, {"bottom", {0.5f, 1}},    {"bottom-right", {1, 1}}};
// The first flag is for x, the second for y.
constexpr Named<std::array<bool, 2>> kScrollAxes[] = {
    {"x", {true, false}}, {"y", {false, true}}, {"both", {true, true}}};
constexpr Named<TextFit> kFits[] = {{"wrap", TextFit::wrap},
                                    {"shrink", TextFit::shrink},
                                    {"ellipsis", TextFit::ellipsis},
                                    {"none", TextFit::none}};
constexpr Named<BoxPaint::Gradient> kGradients[] = {{"down", BoxPaint::Gradient::down},
                                                    {"right", BoxPaint::Gradient::right}};
constexpr Named<Portion::Sweep> kSweeps[] = {{"right", Portion::Sweep::right},
                                             {"left", Portion::Sweep::left},
                                             {"up", Portion::Sweep::up},
                                             {"down", Portion::Sweep::down},
                                             {"clockwise", Portion::Sweep::clockwise},
                                             {"counter-clockwise", Portion::Sweep::counterClockwise}};
constexpr Named<PointerImage> kPointers[] = {{"arrow", PointerImage::arrow},
                                             {"hand", PointerImage::hand},
                                             {"move", PointerImage::move},
                                             {"text", PointerImage::text}};

/// One attribute, in each of the forms that styles use.
struct Value {
  bool Flag() const { return node.Get<bool>(name); }
  int Count() const { return node.Get<int>(name); }
  float Number() const { return node.Get<float>(name); }
  Vec2 Pair() const { return node.Get<Vec2>(name); }
  Color Fixed() const { return node.Get<Color>(name); }
  ThemeColor Themed() const { return ThemeColor::Read(node, name); }
  const Shadow& NamedShadow() const { return Theme::Instance->ReadShadow(node, name); }
  template <class T, std::size_t N>
  T Of(const Named<T> (&choices)[N]) const {
    return node.Choice(name, choices);
  }

  /// One, two or four measures; fewer are repeated.
  Vec4 Measures(Theme::Scale scale) const {
    const auto words = node.Get<std::vector<std::string>>(name);
    // The test for no words comes first, since the remainder would otherwise divide by zero. Three
    // words leave a remainder of 1, and five or more leave 4, so just one, two and four pass.
    if (words.empty() || 4 % words.size() != 0) node.Fail(name, "needs one, two or four values");
    Vec4 measures;
    // The index wraps round the words: "4 8" gives 4 8 4 8, and "6" gives four sixes.
    for (int i = 0; i < 4; ++i)
      measures[i] = Theme::Instance->Measure(scale, words[i % words.size()], node, name);
    return measures;
  }

  /// From the top, clockwise.
  Insets Sides() const {
    const Vec4 sides = Measures(Theme::space);
    // Insets take left and top, then right and bottom, so the clockwise order is rearranged: "1 2
    // 3 4" becomes {4, 1} and {2, 3}. With two values, the first is for top and bottom and the
    // second for the sides.
    return {{sides[3], sides[0]}, {sides[1], sides[2]}};
  }

  std::array<std::optional<Extent>, 2> Extents() const {
    const auto words = node.Get<std::vector<std::string>>(name);
    if (words.empty() || words.size() > 2) node.Fail(name, "needs one or two sizes");
    // With a single word, front and back are the same one, so "50%" sets both width and height to
    // half.
    return {ExtentOf(words.front()), ExtentOf(words.back())};
  }
  std::optional<Extent> OneExtent() const { return ExtentOf(node.Text(name)); }

  // An empty result stands for auto. Readers store it like any other, so "auto" in a later layer
  // takes away a size that an earlier one set.
  std::optional<Extent> ExtentOf(std::string_view word) const {
    if (word == "auto") return std::nullopt;
    const bool isShare = word.ends_with('%');
    // The flag counts as 1 in the subtraction, which cuts off the percent sign. "50%" becomes 0.5
    // as a share, and "120" stays 120 units. Shares above 100% are accepted, negative numbers are
    // not.
    const std::optional<float> number = ParseFloat(word.substr(0, word.size() - isShare));
    if (!number || *number < 0) node.Fail(name, "must be units, a percentage or auto");
    return Extent{isShare ? *number / 100 : *number, isShare};
  }

  // Both members only refer to what the caller holds, so a Value must not outlive the node or the
  // attribute's name.
  const DataNode& node;
  std::string_view name;
};

// Plain function pointers suffice because the readers capture nothing; all they need comes in
// through the target and the value.
template <class Target>
using Readers = StringMap<void (*)(Target&, Value)>;

// A name may stand in only one of the four tables, since Apply stops at the first that knows it.
// Attributes that share a field, such as size and width, are settled by their order in the node. A
// gap keeps the first two of its measures, so "4 8" is 4 across and 8 down.
const Readers<LayoutRules> kLayoutReaders = {
    {"size", [](auto& to, Value value) { to.size = value.Extents(); }},
    {"width", [](auto& to, Value value) { to.size[0] = value.OneExtent(); }},
    {"height", [](auto& to, Value value) { to.size[1] = value.OneExtent(); }},
    {"min-width", [](auto& to, Value value) { to.least[0] = value.OneExtent(); }},
    {"min-height", [](auto& to, Value value) { to.least[1] = value.OneExtent(); }},
    {"max-width", [](auto& to, Value value) { to.most[0] = value.OneExtent(); }},
    {"max-height", [](auto& to, Value value) { to.most[1] = value.OneExtent(); }},
    {"aspect", [](auto& to, Value value) { to.aspect = value.Number(); }},
    {"grow", [](auto& to, Value value) { to.grow = value.Number(); }},
    {"shrink", [](auto& to, Value value) { to.shrinks = value.Flag(); }},
    {"anchor", [](auto& to, Value value) { to.anchor = value.Of(kAnchors); }},
    {"self", [](auto& to, Value value) { to.self = value.Of(kAlignments); }},
    {"margin", [](auto& to, Value value) { to.margin = value.Sides(); }},
    {"pad", [](auto& to, Value value) { to.pad = value.Sides(); }},
    {"gap", [](auto& to, Value value) { to.gap = Vec2(value.Measures(Theme::space)); }},
    {"align", [](auto& to, Value value) { to.align = value.Of(kAlignments); }},
    {"justify", [](auto& to, Value value) { to.justify = value.Of(kAlignments); }},
    {"wrap", [](auto& to, Value value) { to.wraps = value.Flag(); }},
    {"columns", [](auto& to, Value value) { to.columns = value.Count(); }},
    {"cell", [](auto& to, Value value) { to.cell = value.Number(); }},
    {"scrolls", [](auto& to, Value value) { to.scrolls = value.Of(kScrollAxes); }},
};

// Serves both the basic look and the look of each state. A fill also drops the gradient, so that a
// layer with a plain fill does not keep the gradient of the layer beneath.
const Readers<StateLook> kLookReaders = {
    {"fill", [](auto& to, Value value) { to.fill = value.Themed(), to.gradient.reset(); }},
    {"gradient", [](auto& to, Value value) { to.gradient = value.Themed(); }},
    {"wash", [](auto& to, Value value) { to.wash = value.Themed(); }},
    {"border-color", [](auto& to, Value value) { to.borderColor = value.Themed(); }},
    {"color", [](auto& to, Value value) { to.color = value.Themed(); }},
    {"opacity", [](auto& to, Value value) { to.opacity = value.Number(); }},
    {"scale", [](auto& to, Value value) { to.scale = value.Number(); }},
    {"shift", [](auto& to, Value value) { to.shift = value.Pair(); }},
};

// The font takes a name from the theme's scale or a number, and keeps the first measure. The
// outline's colour is read as a fixed one, so it does not follow the tone as the text's colour
// can.
const Readers<Typography> kTypographyReaders = {
    {"font", [](auto& to, Value value) { to.size = value.Measures(Theme::font).x; }},
    {"weight", [](auto& to, Value value) { to.weight = value.Of(kWeights); }},
    {"fit", [](auto& to, Value value) { to.fit = value.Of(kFits); }},
    {"lines", [](auto& to, Value value) { to.lines = value.Count(); }},
    {"line-height", [](auto& to, Value value) { to.lineHeight = value.Number(); }},
    {"tracking", [](auto& to, Value value) { to.tracking = value.Number(); }},
    {"tabular", [](auto& to, Value value) { to.tabular = value.Flag(); }},
    {"outline", [](auto& to, Value value) { to.outline = value.Number(); }},
    {"outline-color", [](auto& to, Value value) { to.outlineColor = value.Fixed(); }},
    {"text-shadow", [](auto& to, Value value) { to.shadow = value.NamedShadow(); }},
};

// The tone is kept as a pointer into the theme, so the theme must outlive the style; shadows are
// copied. The amount is held within 0 to 1.
const Readers<ElementStyle> kStyleReaders = {
    {"gradient-to", [](auto& to, Value value) { to.gradientDirection = value.Of(kGradients); }},
    {"radius", [](auto& to, Value value) { to.radii = value.Measures(Theme::radius); }},
    {"border", [](auto& to, Value value) { to.border = value.Number(); }},
    {"shadow", [](auto& to, Value value) { to.shadow = value.NamedShadow(); }},
    {"amount", [](auto& to, Value value) { to.portion.amount = Clamp01(value.Number()); }},
    {"sweep", [](auto& to, Value value) { to.portion.sweep = value.Of(kSweeps); }},
    {"offset", [](auto& to, Value value) { to.offset = value.Pair(); }},
    {"tone", [](auto& to, Value value) { to.tone = &Theme::Instance->ReadTone(value.node, value.name); }},
    {"accent", [](auto& to, Value value) { to.accent = value.Fixed(); }},
    {"pointer", [](auto& to, Value value) { to.pointer = value.Of(kPointers); }},
    {"clip", [](auto& to, Value value) { to.clips = value.Flag(); }},
    {"blocks", [](auto& to, Value value) { to.blocks = value.Flag(); }},
};

// Tells whether the table knows the name. The name is passed apart from the value because they
// differ for a state's look: "fill" finds the reader, while the reader fetches "hovered-fill" from
// the node.
template <class Target>
bool Read(const Readers<Target>& readers, std::string_view name, Target& target, Value value) {
  const auto reader = readers.find(name);
  if (reader != readers.end()) reader->second(target, value);
  return reader != readers.end();
}

void ReadStateLook(ElementStyle& style, Value value) {
  // Only the first dash separates the state, so "hovered-border-color" is split into "hovered" and
  // "border-color".
  const std::size_t dash = value.name.find('-');
  const auto state = std::ranges::find(kControlStateNames, value.name.substr(0, dash));
  // Without a dash the whole name was compared, so a bare "disabled" matches a state and has to be
  // turned away here.
  if (dash == value.name.npos || state == std::end(kControlStateNames)) return;
  // Makes room for all states at the first such attribute. Later calls leave the size and the
  // looks already read as they are.
  style.stateLooks.resize(std::size(kControlStateNames));
  // The place in the name table is the index of the look: "pressed-scale" sets the scale of look
  // 3. If the rest of the name is unknown, nothing is read.
  Read(kLookReaders, value.name.substr(dash + 1), style.stateLooks[state - kControlStateNames], value);
}

}  // namespace

void Styling::Apply(const DataNode& node) {
  for (const DataNode::Attribute& attribute : node.attributes) {
    const Value value{node, attribute.name};
    if (Read(kLayoutReaders, value.name, rules, value) || Read(kLookReaders, value.name, style.look, value) ||
        Read(kTypographyReaders, value.name, style.typography, value) ||
        Read(kStyleReaders, value.name, style, value)) {
      continue;
    }
    ReadStateLook(style, value);
  }
  // A fill ends an earlier layer's gradient, but not the one that is written beside it.
  if (node.Has("gradient")) style.look.gradient = ThemeColor::Read(node, "gradient");
}

// Later names override earlier ones. An unknown name ends the work at once, but the styles before
// it have already been applied.
std::string_view Styling::ApplyNamed(std::string_view names) {
  for (const std::string_view name : Words(names)) {
    const DataNode* named = Theme::Instance->FindStyle(name);
    if (!named) return name;
    Apply(*named);
  }
  return {};
}

}  // namespace engine
