#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/object.h"

class b2Body;
class b2Fixture;

namespace engine {

class Space2D;

struct RectShape {
  Vec2 size{1};
};
struct CircleShape {
  float radius = 0.5f;
};
/// A convex outline of 3 to 8 corners, in either order.
struct PolygonShape {
  std::vector<Vec2> corners;
};
/// The filled cells of a tile map, which the collider joins into as few boxes as it can. Row 0 is the
/// lowest, and cell (0, 0) has its lower left corner at the piece's offset.
struct CellGrid {
  Vec2 cellSize{1};
  int columns = 0;
  /// Row by row, from the lowest.
  std::vector<bool> filled;

  int Rows() const { return columns > 0 ? static_cast<int>(filled.size()) / columns : 0; }
  bool IsFilled(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns && row < Rows() && filled[row * columns + column];
  }
};

/// One piece of a 2D collider, placed relative to its object: an offset on the plane, and a turn in degrees.
struct ColliderPiece2D {
  std::variant<RectShape, CircleShape, PolygonShape, CellGrid> shape;
  Vec2 offset;
  float angle = 0;
};

/// Gives its object a shape on the plane of its world's `Physics2D`, scaled with the object. With a `Body2D`
/// on the same object it is part of that body; without one it stands still, and goes where its object is
/// put. It never meets a collider of an object above or below its own. Its `ContactListener`s hear of what
/// it touches. In data: `<collider2d box="1 1" offset="0 0.5" angle="45" trigger="true"/>`,
/// `<collider2d circle="0.3" friction="0" restitution="0.5" density="2"/>`,
/// `<collider2d polygon="0 0 1 0 0 1"/>` or `<collider2d grid="##.. .#.. .###" cell="0.5"/>`, whose rows
/// run from the top, with "#" for a filled cell.
class Collider2D : public Component {
 public:
  enum class Kind { solid, trigger };

  Collider2D(Object& object, std::vector<ColliderPiece2D> pieces, Kind kind = Kind::solid);
  Collider2D(Object& object, ColliderPiece2D piece, Kind kind = Kind::solid);
  Collider2D(Object& object, const DataNode& node);
  ~Collider2D() override;

  bool IsTrigger() const { return kind == Kind::trigger; }
  const std::vector<ColliderPiece2D>& Pieces() const { return pieces; }

  /// 0 slides, 1 grips. Where two touch, the product of their roots counts.
  void SetFriction(float value);
  float Friction() const { return friction; }
  /// 0 stops dead, 1 bounces back as fast; the larger of the two counts.
  void SetRestitution(float value);
  float Restitution() const { return restitution; }
  /// Kilograms a square metre, for the mass of its body.
  void SetDensity(float value);
  float Density() const { return density; }

 private:
  friend class Body2D;
  friend class Space2D;

  void OnShow() override;
  void OnHide() override;
  void OnMoved() override;
  void OnRearranged() override;

  /// Puts its shapes on its object's body, or on a still body of its own.
  void Attach();
  void Detach();
  void AddFixtures(b2Body& carrier);

  std::vector<ColliderPiece2D> pieces;
  Kind kind;
  float friction = 0.2f;
  float restitution = 0;
  float density = 1;

  Space2D* space = nullptr;   // while it is shown
  b2Body* carrier = nullptr;  // what its shapes are on
  bool ownsCarrier = false;
  std::vector<b2Fixture*> fixtures;
  Vec2 builtScale{1};
  Layer layer;
};

}  // namespace engine
