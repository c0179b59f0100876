/*
 * Holds the two elements that show a symbol or a picture. An Icon looks up its glyph when its name
 * is set and paints it in the inherited text colour, in a square that follows the font size. An
 * Image has its own tint, and its setters for a picture and an emoji each clear the other. Setters
 * ask for a repaint only when something changes, so setting the same value again costs little.
 */
#include "engine/ui/image.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/model/models.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kIconToFont = 1.3f;

constexpr Named<Image::Scaling> kScalings[] = {{"contain", Image::Scaling::contain},
                                               {"cover", Image::Scaling::cover},
                                               {"stretch", Image::Scaling::stretch}};

std::string ModelName(const DataNode& node) {
  if (!Models::Instance->Has(node.Text("model"))) node.Fail("model", "is not a model");
  return node.Text("model");
}

}  // namespace

Icon::Icon(Object& object, const DataNode& node) : Element(object, node), name(node.Text("name", "")) {
  if (!name.empty()) glyph = Fonts::Instance->ReadIcon(node, "name");
}

void Icon::SetIcon(std::string_view value) {
  if (name == value) return;
  name = value;
  glyph = Fonts::Instance->FindIcon(name);
  if (!glyph && !name.empty()) throw DataError(fmt::format("{}: there is no icon '{}'", object.Path(), name));
  Repaint();
}

// At a font size of 16 this is 20.8, rounded to 21 so that the icon gets a whole number of units.
// The height is taken from here too, which keeps it square.
float Icon::ContentWidth() { return std::round(FontSize() * kIconToFont); }
float Icon::ContentHeight(float) { return ContentWidth(); }

void Icon::PaintContent(Painter& painter, const Rect& inner, const Surroundings& around) {
  if (glyph) painter.DrawIcon(inner, *glyph, Ink(around.color));
}

Image::Image(Object& object, const DataNode& node)
    : Element(object, node),
      tint(node.Get("tint", kWhite)),
      scaling(node.Choice("scaling", kScalings, Scaling::contain)),
      isLive(node.Get("live", false)) {
  if (node.Has("emoji")) SetEmoji(node.Text("emoji"));
  if (node.Has("model"))
    picture = Models::Instance->PictureOf(Models::Instance->UseOf(ModelName(node)),
                                          node.Get("pixels", Models::kPicturePixels));
}

void Image::SetPicture(Picture value) {
  // The same picture is still a change while an emoji shows: SetPicture(nullptr) over an emoji
  // finds picture already null, yet has to clear the emoji.
  if (picture == value && !emoji) return;
  picture = std::move(value);
  emoji.reset();
  Repaint();
}

void Image::SetEmoji(std::string_view value) {
  if (value.empty()) return SetPicture(nullptr);
  std::size_t offset = 0;
  // Only the first character of the text is decoded and shown.
  const Glyph glyph = Fonts::Instance->Find(DecodeCharacter(value, offset), Weight::regular);
  picture.reset();
  // After SetPicture the old emoji is empty, so going from a picture to an emoji counts as a
  // change and repaints.
  if (std::exchange(emoji, glyph) != glyph) Repaint();
}

void Image::SetTint(Color value) {
  if (std::exchange(tint, value) != value) Repaint();
}

Animated::Setter Image::AnimatedProperty(std::string_view name) {
  // The setter holds a bare pointer to this image, so it must not be called once the image is
  // gone.
  if (name == "tint") return [this](Vec4 key) { SetTint({key.r, key.g, key.b, key.a}); };
  return Element::AnimatedProperty(name);
}

void Image::PaintContent(Painter& painter, const Rect& inner, const Surroundings&) {
  if (emoji) painter.DrawIcon(inner, *emoji, Ink(tint));
  if (!picture || inner.size.x <= 0 || inner.size.y <= 0) return;

  const Vec2 size(picture->Size());
  const Vec2 stretch = inner.size / size;
  Rect frame = inner;
  PicturePaint paint{.tint = tint, .radii = style.radii, .portion = style.portion};
  // Contain takes the smaller stretch. A picture of 200 x 100 in a box of 100 x 100 has stretches
  // 0.5 and 1, so it is drawn at 100 x 50, 25 below the top.
  if (scaling == Scaling::contain) {
    frame.size = size * std::min(stretch.x, stretch.y);
    frame.position = inner.Center() - frame.size * 0.5f;
  } else if (scaling == Scaling::cover) {
    // Cover keeps the frame and cuts the source, in shares of the picture. The same picture gives
    // a size of (0.5, 1) at (0.25, 0): its middle half fills the box.
    paint.source.size = stretch / std::max(stretch.x, stretch.y);
    paint.source.position = (1.0f - paint.source.size) * 0.5f;
  }
  painter.DrawPicture(frame, *picture, paint);
  // The pixels of a live picture change without a call to any setter, so each paint asks for the
  // next one.
  if (isLive) Repaint();
}

}  // namespace engine
