#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/ui/element.h"

namespace engine {

/// A symbol of the icon font, in the colour of the texts around it and a little larger than they are.
class Icon : public Element {
 public:
  Icon(Object& object, const DataNode& node);

  /// By its name in Material Design Icons. An empty name shows nothing.
  void SetIcon(std::string_view value);
  const std::string& Name() const { return name; }

 private:
  float ContentWidth() override;
  float ContentHeight(float width) override;
  void PaintContent(Painter& painter, const Rect& inner, const Surroundings& around) override;

  std::string name;
  std::optional<Glyph> glyph;
};

/// Shows a picture or an emoji. Its size comes from the layout alone, never from what it shows.
class Image : public Element {
 public:
  enum class Scaling { contain, cover, stretch };

  Image(Object& object, const DataNode& node);

  /// None shows nothing.
  void SetPicture(Picture value);
  const Picture& GetPicture() const { return picture; }
  void SetEmoji(std::string_view value);
  void SetTint(Color value);

  /// Adds "tint".
  Setter AnimatedProperty(std::string_view name) override;

 private:
  void PaintContent(Painter& painter, const Rect& inner, const Surroundings& around) override;

  Picture picture;
  std::optional<Glyph> emoji;
  Color tint;
  Scaling scaling;
  bool isLive;  // a camera draws into its picture
};

}  // namespace engine
