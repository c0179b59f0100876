/*
 * Builds the theme's tables of sizes, shadows, tones and styles from a data node, and answers
 * lookups by name. Names of sizes, shadows and tones that are missing are reported on the node
 * that asked, while a missing style is left to the caller. Colours take two steps:
 * ThemeColor::Read parses a role with its changes, and ThemeColor::In works it out later for a
 * given tone and accent, so one style suits several tones.
 */
#include "engine/ui/theme.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text/numbers.h"
#include "engine/ui/style.h"

namespace engine {
namespace {

// The position of a name is cast to ColorRole, so both must keep the same order.
constexpr std::string_view kRoleNames[] = {"text", "muted", "ground", "surface", "raised",    "well",
                                           "line", "good",  "bad",    "accent",  "on-accent", "accent-text"};
constexpr std::string_view kScaleNames[] = {"font", "space", "radius"};

// The weights add up to 1, so a grey keeps its own value.
float Brightness(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }

Color ColorOf(ColorRole role, const SurfaceTone& tone, Color accent) {
  switch (role) {
    case ColorRole::accent:
      return accent;
    case ColorRole::onAccent:
      return Brightness(accent) > 0.66f ? accent.Shaded(0.18f) : kWhite;
    case ColorRole::accentText: {
      // The nearer the accent is to the surface in brightness, the more it borrows from the text.
      const float contrast = std::abs(Brightness(accent) - Brightness(tone[ColorRole::surface]));
      // A contrast of 0.15 mixes in 0.52 of the text's colour; at 0.55 the share reaches zero.
      return accent.Mixed(tone[ColorRole::text], (0.55f - contrast) * 1.3f);
    }
    default:
      return tone[role];
  }
}

template <class T>
void Add(StringMap<T>& named, const DataNode& entry, T value) {
  // An existing entry is never overwritten. Names need to be unique only within their own table.
  if (!named.emplace(entry.Text("name"), std::move(value)).second) entry.Fail("name", "is taken");
}

template <class T>
const T& Lookup(const StringMap<T>& named, std::string_view word, const DataNode& node,
                std::string_view attribute) {
  if (const auto found = named.find(word); found != named.end()) return found->second;
  std::vector<std::string_view> names;
  for (const auto& [name, value] : named) names.push_back(name);
  // Sorted so that the message does not depend on the map's order.
  std::ranges::sort(names);
  std::string known;
  for (const std::string_view name : names) known.append(" ").append(name);
  node.Fail(attribute, fmt::format("is not in the theme, which has:{}", known));
}

}  // namespace

ThemeColor ThemeColor::Read(const DataNode& node, std::string_view attribute) {
  // Must stay alive while the view below is in use.
  const std::string whole = node.Text(attribute);
  std::string_view text = whole;
  const auto role = std::ranges::find(kRoleNames, text.substr(0, text.find_first_of("*/")));
  if (role == std::end(kRoleNames)) return node.Get<Color>(attribute);

  ThemeColor result(kWhite);
  result.role = static_cast<ColorRole>(role - kRoleNames);
  // Works from the last sign back: "accent*0.8/0.5" first sets alpha to 0.5, then shade to 0.8,
  // and stops at the bare role.
  for (std::size_t sign; (sign = text.find_last_of("*/")) != text.npos; text = text.substr(0, sign)) {
    const std::optional<float> amount = ParseFloat(text.substr(sign + 1));
    if (!amount || *amount < 0) node.Fail(attribute, "is not a colour");
    (text[sign] == '*' ? result.shade : result.color.a) = *amount;
  }
  return result;
}

Color ThemeColor::In(const SurfaceTone& tone, Color accent) const {
  if (!role) return color;
  const Color base = ColorOf(*role, tone, accent);
  // The alphas multiply, so a role that is already translucent stays so.
  return base.Shaded(shade).WithAlpha(base.a * color.a);
}

Theme::Theme(const DataNode& theme) {
  // The entries come first, because the tone and the font below are looked up among them.
  for (const DataNode& entry : theme.children) Define(entry);
  tone = &ReadTone(theme, "tone");
  accent = theme.Get<Color>("accent");
  smallestFontSize = fontSize = Measure(font, theme.Text("font"), theme, "font");
  // The basic size may be a plain number outside the scale, so it counts too: 16 with a scale of
  // 12 and 20 gives 12.
  for (const auto& [name, size] : scales[font]) smallestFontSize = std::min(smallestFontSize, size);
  theme.RejectUnread();
}

void Theme::Define(const DataNode& entry) {
  if (const auto scale = std::ranges::find(kScaleNames, entry.kind); scale != std::end(kScaleNames)) {
    Add(scales[scale - kScaleNames], entry, entry.Get<float>("size"));
  } else if (entry.kind == "shadow") {
    Add(shadows, entry,
        Shadow{entry.Get<Color>("color"), entry.Get<Vec2>("offset"), entry.Get<float>("blur")});
  } else if (entry.kind == "tone") {
    SurfaceTone read;
    for (std::size_t role = 0; role < read.colors.size(); ++role) {
      read.colors[role] = entry.Get<Color>(kRoleNames[role]);
    }
    Add(tones, entry, read);
  } else {
    entry.ExpectKind("style");
    // The result is thrown away. Reading also leaves only unknown attributes for RejectUnread to
    // find.
    Styling().Apply(entry);  // finds its mistakes before any screen uses it
    Add(styles, entry, entry);
  }
}

float Theme::Measure(Scale scale, std::string_view word, const DataNode& node,
                     std::string_view attribute) const {
  // Numbers go before names, so a size whose name parses as a number cannot be reached by it.
  const std::optional<float> number = ParseFloat(word);
  return number ? *number : Lookup(scales[scale], word, node, attribute);
}

const Shadow& Theme::ReadShadow(const DataNode& node, std::string_view attribute) const {
  return Lookup(shadows, node.Text(attribute), node, attribute);
}

const SurfaceTone& Theme::ReadTone(const DataNode& node, std::string_view attribute) const {
  return Lookup(tones, node.Text(attribute), node, attribute);
}

const DataNode* Theme::FindStyle(std::string_view name) const {
  const auto style = styles.find(name);
  return style == styles.end() ? nullptr : &style->second;
}

}  // namespace engine
