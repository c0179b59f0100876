/*
 * Turns painting calls into shapes in pixels and gathers them in batches under the innermost state
 * of a stack. `Begin` lays down the first state, each push adds a changed copy, and `End` draws
 * what is waiting and empties the stack. Batches are also drawn early when the glyph atlas is
 * full. Text goes glyph by glyph through that atlas, and plain boxes use its white spot, so both
 * share one texture.
 */
#include "engine/ui/paint/painter.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/gl/state.h"
#include "engine/text/text_layout.h"
#include "engine/ui/paint/glyph_atlas.h"
#include "engine/ui/paint/shape_mesher.h"

namespace engine {
namespace {

using PlacedGlyph = TextLayout::PlacedGlyph;

// In pixels. Larger glyphs are magnified.
constexpr float kLargestGlyph = 256;
// Up to this size, letters are spaced by parts of a pixel.
constexpr float kFinelySpaced = 40;
// While text is being scaled it is drawn from a few sizes, not from a new one in each frame.
constexpr float kSizesPerOctave = 4;

/// One coat of a text: its shadow, its outline, or the glyphs themselves.
struct Coat {
  Color color;
  Vec2 offset;
  // In units, like the blur; `AddGlyph` turns both into pixels of the glyph's image.
  float spread = 0;
  float blur = 0;
  // Only the top coat takes the glyphs' own colours and draws emoji.
  bool isTop = false;
};

// Fits a length into a key's byte: 255 steps are 63.75 pixels, and anything longer is cut to that.
std::uint8_t InSteps(float pixels) {
  return std::clamp(std::lround(pixels / GlyphAtlas::Key::kStep), 0l, 255l);
}

}  // namespace

struct Painter::Parts {
  void Begin(const gl::Target& newTarget, float scale) {
    // A stack that is not empty means that `End` has not been reached yet.
    if (!states.empty()) Panic("the painter is still at work on another canvas");
    target = newTarget;
    states.emplace_back(target.size, scale);
  }

  // The reference holds only until the stack next changes.
  PaintState& Push() { return states.emplace_back(PaintState(states.back())); }

  void AddBox(const PaintShape& shape) { ShapeMesher(shape, states.back(), batches).AddBox(); }

  const GlyphAtlas::Entry* FindGlyph(const GlyphAtlas::Key& key) {
    if (const GlyphAtlas::Entry* entry = atlas.Find(key)) return entry;
    // The waiting quads point at places in the atlas that `Clear` gives to other glyphs, so they
    // must be drawn first. The second lookup can still fail, for a glyph too large even for an
    // empty texture.
    batches.Draw(target);
    atlas.Clear();
    return atlas.Find(key);
  }

  void AddGlyph(Vec2 sheetOrigin, const PlacedGlyph& placed, const Coat& coat);
  void AddGlyphs(Vec2 origin, std::span<const PlacedGlyph> glyphs, const TextPaint& paint);

  GlyphAtlas atlas;
  QuadBatches batches;
  gl::Target target;
  // The first belongs to `Begin`, the others to pushes that are still open.
  std::vector<PaintState> states;
};

void Painter::Parts::AddGlyph(Vec2 sheetOrigin, const PlacedGlyph& placed, const Coat& coat) {
  const PaintState& state = states.back();
  Vec2 pen = sheetOrigin + state.SizeOnSheet(placed.pen);
  const float shownSize = placed.size * state.Zoom();
  // A generous guess at how far the ink may lie from the pen, since the glyph's true box is known
  // only after the lookup. Testing it first keeps unseen glyphs from being rasterized.
  const float reach = 2 * shownSize + (coat.spread + coat.blur + glm::length(coat.offset)) * state.Zoom();
  if (shownSize < 1 || IsEmpty(state.BoundsOnTarget(Inflated({pen}, reach)).Intersection(state.clip))) return;

  const bool isCrisp = state.IsCrisp() && shownSize <= kLargestGlyph;
  // Rounds up to the next quarter of an octave, so that the image is shrunk rather than magnified:
  // 30 pixels become 32.
  const float steppedSize = std::exp2(std::ceil(std::log2(shownSize) * kSizesPerOctave) / kSizesPerOctave);
  const float size = isCrisp ? shownSize : std::min(steppedSize, kLargestGlyph);
  // Spread and blur are measured in the image, at its own size, and are scaled along with it
  // afterwards.
  const float pixelsPerUnit = size / placed.size;
  GlyphAtlas::Key key{.glyph = placed.glyph,
                      .size = static_cast<std::uint16_t>(std::lround(size / GlyphAtlas::Key::kStep)),
                      .spread = InSteps(coat.spread * pixelsPerUnit),
                      .blur = InSteps(coat.blur * pixelsPerUnit)};
  Vec2 offset = state.SizeOnSheet(coat.offset);
  if (isCrisp) {
    const float step = size <= kFinelySpaced ? GlyphAtlas::Key::kStep : 1;
    // The whole part moves the quad and the rest picks an image: a pen at 10.3 goes to 10.25,
    // which is pixel 10 and shift 1. Above the finely spaced sizes the shift is 0. Heights are
    // whole pixels, so no shift is needed for them.
    const float x = std::round(pen.x / step) * step;
    pen = {std::floor(x), std::round(pen.y)};
    key.shift = InSteps(x - pen.x);
    offset = glm::round(offset);
  }

  const GlyphAtlas::Entry* entry = FindGlyph(key);
  // Whether a glyph is coloured is known only from its entry, so the lower coats look it up too
  // before they skip it.
  if (!entry || (entry->colored && !coat.isTop)) return;
  Color color = coat.color;
  // White leaves the picture's colours alone, while the text's alpha still fades it.
  if (entry->colored) {
    color = kWhite.WithAlpha(color.a);
  } else if (coat.isTop && placed.color) {
    color = placed.color->WithAlpha(placed.color->a * color.a);
  }
  // From the image's pixels to the sheet's: 30 shown from an image of 32 gives 0.9375.
  const Vec2 stretch = isCrisp ? Vec2(1) : state.SizeOnSheet(Vec2(1 / pixelsPerUnit));
  const PaintShape shape{.box = {pen + offset + entry->box.position * stretch, entry->box.size * stretch},
                         .texture = &atlas.GetTexture(),
                         .source = entry->source,
                         .fill = color};
  ShapeMesher(shape, state, batches).AddGlyph();
}

void Painter::Parts::AddGlyphs(Vec2 origin, std::span<const PlacedGlyph> glyphs, const TextPaint& paint) {
  const PaintState& state = states.back();
  if (state.opacity <= 0) return;
  // With the origin on a whole pixel, a crisp text gets the same glyph shifts wherever it stands.
  const Vec2 sheetOrigin = state.IsCrisp() ? glm::round(state.OnSheet(origin)) : state.OnSheet(origin);
  // An outline that cannot be seen must not widen the shadow either, which takes this as its
  // spread.
  const float outline = paint.outlineColor.a > 0 ? paint.outline : 0;
  const Coat coats[] = {
      {paint.shadow.color, paint.shadow.offset, outline, paint.shadow.blur},
      {outline > 0 ? paint.outlineColor : kClear, {}, outline},
      {.color = paint.color, .isTop = true},
  };
  // Each coat is finished for the whole text before the next, or the outline of one letter would
  // cover the face of the letter before it.
  for (const Coat& coat : coats) {
    if (coat.color.a <= 0) continue;
    for (const PlacedGlyph& glyph : glyphs) AddGlyph(sheetOrigin, glyph, coat);
  }
}

Painter::Painter() : parts(std::make_unique<Parts>()) {}
Painter::~Painter() = default;

void Painter::Begin(glm::ivec2 windowSize, float scale) { parts->Begin({.size = windowSize}, scale); }

void Painter::Begin(Texture& target, float scale, Color background) {
  parts->Begin(target.BeginDrawing(), scale);
  // `glClear` heeds the scissor box and the colour mask, so what earlier drawing set must not
  // linger.
  gl::ResetState();
  const float alpha = background.a;
  // Premultiplied, as the shaders expect: red at half alpha is cleared to 0.5, 0, 0, 0.5.
  glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::End() {
  if (parts->states.size() != 1) Panic("the painter's pushes and pops do not match");
  parts->batches.Draw(parts->target);
  // Lets the next `Begin` pass its check.
  parts->states.clear();
}

void Painter::Reserve(std::size_t boxes) { parts->batches.ReserveBatches(boxes); }

void Painter::DrawBox(const Rect& box, const BoxPaint& paint) {
  const PaintState& state = parts->states.back();
  if (state.opacity <= 0) return;
  PaintShape shape{.box = state.OnSheet(box),
                   .texture = &parts->atlas.GetTexture(),
                   .source = parts->atlas.White(),
                   .isPlain = true,
                   .portion = paint.portion};
  shape.radii = state.RadiiOnSheet(paint.radii, shape.box);
  const Color fillEnd = paint.fillEnd.value_or(paint.fill);

  if (paint.shadow.color.a > 0) {
    // Copied before the fill and the border are set, and added before the box, which is painted
    // over it.
    PaintShape shadow = shape;
    shadow.edgeColor = paint.shadow.color;
    shadow.edgeShift = state.SizeOnSheet(paint.shadow.offset);
    shadow.edgeBlur = paint.shadow.blur * state.Zoom();
    // It reaches a pixel under a solid box, or the background would gleam through the soft corners.
    shadow.edgeWidth = std::min(paint.fill.a, fillEnd.a) * state.opacity >= 1 ? 1 : 0;
    parts->AddBox(shadow);
  }

  shape.fill = paint.fill;
  shape.fillEnd = fillEnd;
  shape.gradientAxis = paint.gradient == BoxPaint::Gradient::down ? 1 : 0;
  if (paint.border > 0 && paint.borderColor.a > 0) {
    const float width = paint.border * state.Zoom();
    shape.edgeColor = paint.borderColor;
    // Whole pixels keep a crisp border sharp, and a thin one never rounds away: 0.4 becomes 1.
    shape.edgeWidth = state.IsCrisp() ? std::max(1.0f, std::round(width)) : width;
  }
  if (shape.fill.a > 0 || fillEnd.a > 0 || shape.edgeWidth > 0) parts->AddBox(shape);
}

void Painter::DrawPicture(const Rect& box, Texture& picture, const PicturePaint& paint) {
  const PaintState& state = parts->states.back();
  if (state.opacity <= 0) return;
  const Rect sheetBox = state.OnSheet(box);
  parts->AddBox({.box = sheetBox,
                 .radii = state.RadiiOnSheet(paint.radii, sheetBox),
                 .texture = &picture,
                 .source = paint.source,
                 .fill = paint.tint,
                 .portion = paint.portion});
}

void Painter::DrawText(Vec2 topLeft, const TextLayout& text, const TextPaint& paint) {
  parts->AddGlyphs(topLeft, text.Glyphs(), paint);
}

void Painter::DrawIcon(const Rect& box, Glyph icon, const TextPaint& paint) {
  const float width = std::max(Fonts::Instance->Advance(icon), 1.0f);  // an emoji is wider than its size
  // In a box of 32 by 32, an advance of 1.25 gives a size of 25.6, so the icon is 32 wide.
  // Narrower icons count as 1 and get the full 32.
  const float size = std::min(box.size.x, box.size.y) / width;
  const PlacedGlyph glyph{.glyph = icon, .size = size};
  parts->AddGlyphs(box.Center() + Vec2(-width / 2, kIconMiddle) * size, {&glyph, 1}, paint);
}

void Painter::PushClip(const Rect& box, Radii radii) { parts->Push().Clip(box, radii); }

void Painter::PushTransform(Vec2 shift, Vec2 scale, float degrees, Vec2 pivot) {
  parts->Push().Transform(shift, scale, degrees, pivot);
}

// Nested opacities multiply, so 0.5 within 0.5 shows a quarter, and the clamp keeps an inner one
// from undoing an outer one.
void Painter::PushOpacity(float opacity) { parts->Push().opacity *= Clamp01(opacity); }

void Painter::Pop() {
  // The state from `Begin` has to stay, as the drawing calls read the last one without a check.
  if (parts->states.size() <= 1) Panic("the painter has nothing to pop");
  parts->states.pop_back();
}

// Tests upright bounds against the square clip alone, so a box hidden by a round corner still
// counts as shown.
bool Painter::Shows(const Rect& box) const {
  const PaintState& state = parts->states.back();
  return state.opacity > 0 && !IsEmpty(state.BoundsOnTarget(state.OnSheet(box)).Intersection(state.clip));
}

}  // namespace engine
