#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/display.h"
#include "engine/ui/layout.h"
#include "engine/ui/theme.h"

namespace engine {

/// What a control can be. Where the looks of two differ, the later one wins.
enum class ControlState : std::uint8_t { on, hovered, focused, pressed, disabled };

inline constexpr std::string_view kControlStateNames[] = {"on", "hovered", "focused", "pressed", "disabled"};

/// How far a control has gone over into each state, from 0 to 1.
using StateBlend = std::array<float, std::size(kControlStateNames)>;

/// The part of a style that a control's state can change, as in `hovered-fill="accent"`.
struct StateLook {
  std::optional<ThemeColor> fill;
  std::optional<ThemeColor> gradient;  // where the fill ends
  std::optional<ThemeColor> wash;      // laid over the fill, whatever that is
  std::optional<ThemeColor> borderColor;
  std::optional<ThemeColor> color;  // of the texts and icons within
  std::optional<float> opacity;
  std::optional<float> scale;
  std::optional<Vec2> shift;
};

enum class TextFit : std::uint8_t { wrap, shrink, ellipsis, none };

/// How texts and icons are set. The size and the weight are handed down the tree.
struct Typography {
  std::optional<float> size;
  std::optional<Weight> weight;
  TextFit fit = TextFit::wrap;
  int lines = 0;
  float lineHeight = 1.3f;
  float tracking = 0;
  bool tabular = false;
  float outline = 0;
  Color outlineColor = kBlack;
  Shadow shadow;
};

/// All that an element's look and its part in the pointer's world are made of.
struct ElementStyle {
  StateLook look;
  std::vector<StateLook> stateLooks;  // empty, or one for each state
  BoxPaint::Gradient gradientDirection = BoxPaint::Gradient::down;
  Radii radii;
  float border = 0;
  Shadow shadow;
  Portion portion;
  Typography typography;
  Vec2 offset;
  const SurfaceTone* tone = nullptr;
  std::optional<Color> accent;
  std::optional<PointerImage> pointer;
  bool clips = false;
  bool blocks = false;
};

/// Gathers an element's style, layer on layer.
struct Styling {
  /// Takes those attributes that are about style, and leaves the others unread.
  void Apply(const DataNode& node);
  /// Takes styles of the theme. Returns the first name that it lacks, or nothing.
  std::string_view ApplyNamed(std::string_view names);

  LayoutRules rules;
  ElementStyle style;
};

}  // namespace engine
