#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace engine {

class TextLayout;
class Texture;

/// Corner radii: top left, top right, bottom right, bottom left. More than half the box makes a pill.
using Radii = Vec4;

/// The part of a box or a picture that shows, for bars and dials.
struct Portion {
  /// Which way it grows. The round ones start at twelve o'clock.
  enum class Sweep : std::uint8_t { right, left, up, down, clockwise, counterClockwise };

  bool operator==(const Portion&) const = default;

  float amount = 1;
  Sweep sweep = Sweep::right;
};

struct Shadow {
  bool operator==(const Shadow&) const = default;

  Color color = kClear;
  Vec2 offset;
  float blur = 0;
};

/// A ring is a round box with a border and no fill.
struct BoxPaint {
  enum class Gradient : std::uint8_t { down, right };

  bool operator==(const BoxPaint&) const = default;

  Color fill = kClear;
  std::optional<Color> fillEnd;  // makes the fill a gradient
  Gradient gradient = Gradient::down;
  Radii radii;
  float border = 0;  // inside the box, over the fill
  Color borderColor = kClear;
  Shadow shadow;  // only outside the box
  Portion portion;
};

struct PicturePaint {
  Color tint = kWhite;
  Radii radii;
  Rect source{{0, 0}, {1, 1}};  // the part of the texture, from its top left corner
  Portion portion;
};

/// How text and icons are inked. Emoji keep their own colours.
struct TextPaint {
  bool operator==(const TextPaint&) const = default;

  Color color = kWhite;
  float outline = 0;
  Color outlineColor = kClear;
  Shadow shadow;
};

/// Paints boxes, pictures and text, each over the ones before, in units with y growing downward.
/// It needs a GL context and `Fonts`. One painter serves all canvases, one after another: it cannot
/// be begun again before its `End`, not even by a texture that is drawn at its first use.
class Painter {
 public:
  Painter();
  ~Painter();

  /// Starts painting over what the window shows. The scale is in pixels to the unit.
  void Begin(glm::ivec2 windowSize, float scale);
  /// Starts painting into a texture, which is cleared first.
  void Begin(Texture& target, float scale, Color background = kClear);
  void End();

  /// Makes room for that many boxes in a frame, each of a kind and place that keeps it from sharing a draw
  /// call, so that they take nothing from the heap as they are painted.
  void Reserve(std::size_t boxes);

  void DrawBox(const Rect& box, const BoxPaint& paint);
  /// The texture must live until `End`.
  void DrawPicture(const Rect& box, Texture& picture, const PicturePaint& paint = {});
  void DrawText(Vec2 topLeft, const TextLayout& text, const TextPaint& paint = {});
  /// As large as fits, in the middle of the box.
  void DrawIcon(const Rect& box, Glyph icon, const TextPaint& paint = {});

  // Each of these holds, on top of the earlier ones, until its `Pop`.

  /// Shows only what lies inside the box. Of nested clips, only the innermost rounded one is round.
  /// A clip does not turn: under a turned transform it is the upright box around the turned one.
  void PushClip(const Rect& box, Radii radii = {});
  /// Scales and turns (clockwise) around the pivot, then shifts.
  void PushTransform(Vec2 shift, Vec2 scale = Vec2(1), float degrees = 0, Vec2 pivot = {});
  void PushOpacity(float opacity);
  void Pop();

  /// False when nothing in the box could be seen, so that a long list may skip its rows.
  bool Shows(const Rect& box) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace engine
