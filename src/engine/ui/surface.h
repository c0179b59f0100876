#pragma once

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"

namespace engine {

class MeshRenderer;

/// A canvas on a glowing rectangle in the world, such as a monitor's glass. It is centred on its object,
/// and is read from the side that the object faces. Its object can be attached to another at any time.
/// In a model: `<surface units="1280 720" size="0.56 0.315" touchable="true"/>`.
class Surface : public Canvas {
 public:
  Surface(Object& object, Vec2 units, Vec2 metres);
  Surface(Object& object, const DataNode& node);

  void SetMetres(Vec2 value);

  Vec2 Units() const override { return units; }
  std::optional<Vec2> ToPixel(Vec2 point) const override;
  std::optional<Vec2> FromPixel(Vec2 pixel) const override;
  Element* ElementAt(Vec2 pixel) override;

  /// Paints its texture anew if it is in view, and has changed or has come much nearer. One that has just
  /// joined the scene gets its texture at once, in view or not, so that coming into view makes none.
  void Refresh(Painter& painter);

  /// Whether touches reach it through the screen's camera, where no canvas on the screen takes them.
  bool touchable = false;

 private:
  /// Pixels on the screen to the unit; none while it is out of view.
  std::optional<float> SeenScale() const;
  /// The most that it could be seen at from where the screen's camera is, lying square to the view as a name
  /// tag does: in a corner of it.
  std::optional<float> LikelyScale() const;

  Vec2 units;
  MeshRenderer& glass;
  Picture picture;
  float paintedScale = 0;
  double paintedAt = 0;
};

}  // namespace engine
