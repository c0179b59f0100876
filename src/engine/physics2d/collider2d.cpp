/*
 * Turns the pieces of a collider, given in code or read from data, into Box2D fixtures on a
 * library body. Pieces are checked on construction; OnShow then attaches them to the body of the
 * object's Body2D, or to a still body made for the collider, and OnHide takes them off again. A
 * change of scale rebuilds the fixtures, since a fixture has no scale of its own, while the
 * setters write to those in place. Each fixture carries a pointer to its collider, through which
 * the contact filter and listener find it. Attaching and detaching must stay outside the library's
 * step, when its world is locked.
 */
#include "engine/physics2d/collider2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/space2d.h"

namespace engine {
namespace {

// The library cannot work with shapes thinner than its tolerance.
constexpr float kThinnest = 4 * b2_linearSlop;

std::vector<ColliderPiece2D> Alone(ColliderPiece2D piece) {
  std::vector<ColliderPiece2D> pieces;
  pieces.push_back(std::move(piece));
  return pieces;
}

/// Whether the library can make a polygon of the corners: enough of them, apart, and turning one way.
bool IsSoundOutline(std::span<const Vec2> corners) {
  const std::size_t count = corners.size();
  if (count < 3 || count > b2_maxPolygonVertices) return false;
  float turning = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % count], c = corners[(i + 2) % count];
    for (std::size_t j = i + 1; j < count; ++j) {
      if (glm::distance(a, corners[j]) < kThinnest) return false;
    }
    // The cross product of two edges in a row is positive for a left turn and negative for a right
    // one. The corners (0, 0), (1, 0), (0, 1) give 1 each time and their reverse gives -1, so
    // either order passes; a change of sign or a nearly straight corner does not. `turning` starts
    // at 0, so the first corner sets the sign.
    const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (std::abs(cross) < kThinnest * kThinnest || cross * turning < 0) return false;
    turning = cross;
  }
  return true;
}

void Check(const ColliderPiece2D& piece) {
  if (const auto* polygon = std::get_if<PolygonShape>(&piece.shape);
      polygon && !IsSoundOutline(polygon->corners))
    throw std::invalid_argument("a polygon needs 3 to 8 corners of a convex outline, apart from each other");
  // Testing the columns first keeps the remainder from dividing by 0. A grid without cells passes
  // and gives no boxes.
  if (const auto* grid = std::get_if<CellGrid>(&piece.shape);
      grid && (grid->columns <= 0 || grid->filled.size() % grid->columns != 0))
    throw std::invalid_argument("a grid needs whole rows of its columns");
}

/// A box of cells, from its lowest, leftmost one.
struct CellBox {
  int column, row, columns, rows;
};

/// Covers the filled cells with boxes: each takes the longest run along a row that nothing covers yet, and
/// grows upwards while the rows above have the same run filled.
template <class Visit>
void VisitBoxes(const CellGrid& grid, const Visit& visit) {
  std::vector<bool> covered(grid.filled.size());
  // IsFilled refuses cells beyond the edges before `covered` is indexed, and that is also what
  // ends the growing loops at the grid's border.
  const auto isFree = [&](int column, int row) {
    return grid.IsFilled(column, row) && !covered[row * grid.columns + column];
  };
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      if (!isFree(column, row)) continue;
      // In the grid "##.. .#.. .###" row 0 is ".###", which gives a box of 3 by 1 from column 1.
      // Row 1 gives one of 1 by 2 from column 1, and the cell left at column 0 of row 2 gives the
      // third.
      CellBox box{column, row, 1, 1};
      while (isFree(box.column + box.columns, row)) ++box.columns;
      const auto rowIsFree = [&](int above) {
        for (int c = box.column; c < box.column + box.columns; ++c) {
          if (!isFree(c, above)) return false;
        }
        return true;
      };
      while (rowIsFree(row + box.rows)) ++box.rows;
      for (int r = row; r < row + box.rows; ++r) {
        for (int c = box.column; c < box.column + box.columns; ++c) covered[r * grid.columns + c] = true;
      }
      visit(box);
      column += box.columns - 1;
    }
  }
}

Vec2 Turned(Vec2 point, float radians) {
  const float cos = std::cos(radians), sin = std::sin(radians);
  return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

// SetAsBox wants half the width and height. A side scaled below the thinnest size is widened to
// it, so a box is kept at any scale.
b2PolygonShape Box(Vec2 size, Vec2 center, float radians) {
  b2PolygonShape shape;
  const Vec2 half = glm::max(size, Vec2(kThinnest)) * 0.5f;
  shape.SetAsBox(half.x, half.y, ToBox2D(center), radians);
  return shape;
}

// The comparison is negated so that a NaN fails too.
float ReadNonNegative(const DataNode& node, std::string_view name, float fallback) {
  const float value = node.Get(name, fallback);
  if (!(value >= 0)) node.Fail(name, "must not be below 0");
  return value;
}

ColliderPiece2D ReadPiece(const DataNode& node) {
  ColliderPiece2D piece{.offset = node.Get("offset", Vec2()), .angle = node.Get("angle", 0.0f)};
  int shapes = 0;
  if (node.Has("box")) {
    const Vec2 size = node.Get<Vec2>("box");
    if (!(size.x > 0 && size.y > 0)) node.Fail("box", "must be more than 0 each way");
    piece.shape = RectShape{size};
    ++shapes;
  }
  if (node.Has("circle")) {
    const float radius = node.Get<float>("circle");
    if (!(radius > 0)) node.Fail("circle", "must be more than 0");
    piece.shape = CircleShape{radius};
    ++shapes;
  }
  if (node.Has("polygon")) {
    const auto numbers = node.Get<std::vector<float>>("polygon");
    PolygonShape polygon;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
      polygon.corners.emplace_back(numbers[i], numbers[i + 1]);
    if (numbers.size() % 2 != 0 || !IsSoundOutline(polygon.corners))
      node.Fail("polygon", "must be the x and y of 3 to 8 corners of a convex outline");
    piece.shape = std::move(polygon);
    ++shapes;
  }
  if (node.Has("grid")) {
    const auto rows = node.Get<std::vector<std::string>>("grid");
    CellGrid grid{.cellSize = node.Get("cell", Vec2(1))};
    if (!(grid.cellSize.x > 0 && grid.cellSize.y > 0)) node.Fail("cell", "must be more than 0 each way");
    grid.columns = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    // Data lists the top row first and the grid holds the lowest first, so rows are read
    // backwards: "#. ##" becomes filled, filled, filled, empty.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      if (static_cast<int>(row->size()) != grid.columns || row->find_first_not_of("#.") != std::string::npos)
        node.Fail("grid",
                  "must be rows of one length, of \"#\" for a filled cell and \".\" for an empty one");
      for (const char cell : *row) grid.filled.push_back(cell == '#');
    }
    if (grid.columns == 0) node.Fail("grid", "must have a row");
    piece.shape = std::move(grid);
    ++shapes;
  }
  if (shapes != 1) node.Fail("needs one of box, circle, polygon and grid");
  return piece;
}

}  // namespace

Collider2D::Collider2D(Object& object, std::vector<ColliderPiece2D> pieces, Kind kind)
    : Component(object), pieces(std::move(pieces)), kind(kind) {
  // Room for every shape now, so that showing it later, as a pooled copy is, finds its list ready.
  std::size_t shapes = 0;
  for (const ColliderPiece2D& piece : this->pieces) {
    Check(piece);
    if (const auto* grid = std::get_if<CellGrid>(&piece.shape)) {
      VisitBoxes(*grid, [&](const CellBox&) { ++shapes; });
    } else {
      ++shapes;
    }
  }
  // This is an upper bound, since a polygon scaled down to a point gets no fixture.
  fixtures.reserve(shapes);
}

Collider2D::Collider2D(Object& object, ColliderPiece2D piece, Kind kind)
    : Collider2D(object, Alone(std::move(piece)), kind) {}

Collider2D::Collider2D(Object& object, const DataNode& node)
    : Collider2D(object, ReadPiece(node), node.Get("trigger", false) ? Kind::trigger : Kind::solid) {
  SetFriction(ReadNonNegative(node, "friction", friction));
  SetRestitution(ReadNonNegative(node, "restitution", restitution));
  SetDensity(ReadNonNegative(node, "density", density));
}

Collider2D::~Collider2D() = default;

// Contacts that exist already keep the friction mixed when they were made; new ones use this
// value.
void Collider2D::SetFriction(float value) {
  friction = value;
  for (b2Fixture* fixture : fixtures) fixture->SetFriction(value);
}

void Collider2D::SetRestitution(float value) {
  restitution = value;
  for (b2Fixture* fixture : fixtures) fixture->SetRestitution(value);
}

void Collider2D::SetDensity(float value) {
  density = value;
  for (b2Fixture* fixture : fixtures) fixture->SetDensity(IsTrigger() ? 0 : value);
  // A fixture's new density does not reach the body's mass until it is summed again, over the
  // fixtures of all colliders on that body.
  if (carrier) carrier->ResetMassData();
}

void Collider2D::OnShow() {
  space = &Space2D::Of(object);
  layer = object.GetLayer();
  Attach();
}

void Collider2D::OnHide() {
  Detach();
  // Detaching has written down the ends of its contacts, and this tells of them. `space` is
  // cleared first, so listeners meet a collider that is already hidden. Within another
  // announcement the call returns at once, and the one under way tells them.
  std::exchange(space, nullptr)->Announce();
}

void Collider2D::OnMoved() {
  if (!carrier) return;
  const Vec2 scale = glm::abs(Vec2(object.Scale()));
  if (scale != builtScale) {
    Detach();
    Attach();
  } else if (ownsCarrier) {
    const Body2D::Place place = Body2D::PlaceOf(object);
    carrier->SetTransform(ToBox2D(place.position), place.angle);
  } else {
    return;
  }
  space->WakeAround(*carrier);
}

void Collider2D::OnRearranged() {
  if (!carrier) return;
  layer = object.GetLayer();
  // The library remembers which pairs it let through, so it has to ask ShouldCollide again, which
  // reads `layer` and who is within whom.
  for (b2Fixture* fixture : fixtures) fixture->Refilter();
  space->WakeAround(*carrier);
}

void Collider2D::Attach() {
  const Body2D* body = object.Get<Body2D>();
  // A Body2D without a library body, as while it is hidden, counts as none here.
  ownsCarrier = !body || !body->body;
  carrier = ownsCarrier ? &space->NewBody(b2_staticBody, Body2D::PlaceOf(object), 0) : body->body;
  AddFixtures(*carrier);
}

void Collider2D::Detach() {
  if (!carrier) return;
  // The library ends the shapes' contacts as they go.
  for (b2Fixture* fixture : fixtures) carrier->DestroyFixture(fixture);
  // Clearing keeps the capacity reserved on construction, for the next Attach.
  fixtures.clear();
  if (ownsCarrier) {
    space->DestroyBody(carrier);
  } else {
    carrier = nullptr;
  }
}

void Collider2D::AddFixtures(b2Body& body) {
  builtScale = glm::abs(Vec2(object.Scale()));
  b2FixtureDef definition;
  definition.friction = friction;
  definition.restitution = restitution;
  definition.density = IsTrigger() ? 0 : density;  // a trigger weighs nothing
  definition.isSensor = IsTrigger();
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // CreateFixture copies the shape, so one that lives only for this call will do.
  const auto add = [&](const b2Shape& shape) {
    definition.shape = &shape;
    fixtures.push_back(body.CreateFixture(&definition));
  };
  for (const ColliderPiece2D& piece : pieces) {
    const float radians = glm::radians(piece.angle);
    const Vec2 offset = piece.offset * builtScale;
    if (const auto* rect = std::get_if<RectShape>(&piece.shape)) {
      add(Box(rect->size * builtScale, offset, radians));
    } else if (const auto* circle = std::get_if<CircleShape>(&piece.shape)) {
      b2CircleShape shape;
      shape.m_p = ToBox2D(offset);
      // A circle cannot become an ellipse, so the larger scale counts: radius 0.3 at scale (2, 1)
      // gives 0.6.
      shape.m_radius = std::max(circle->radius * std::max(builtScale.x, builtScale.y), kThinnest);
      add(shape);
    } else if (const auto* polygon = std::get_if<PolygonShape>(&piece.shape)) {
      const std::size_t count = polygon->corners.size();
      std::array<Vec2, b2_maxPolygonVertices> placed;
      std::array<b2Vec2, b2_maxPolygonVertices> corners;
      for (std::size_t i = 0; i < count; ++i) {
        placed[i] = offset + Turned(polygon->corners[i] * builtScale, radians);
        corners[i] = ToBox2D(placed[i]);
      }
      // Scaled far down, an outline can shrink into a point.
      if (!IsSoundOutline({placed.data(), count})) continue;
      b2PolygonShape shape;
      shape.Set(corners.data(), static_cast<int32>(count));
      add(shape);
    } else if (const auto* grid = std::get_if<CellGrid>(&piece.shape)) {
      const Vec2 cell = grid->cellSize * builtScale;
      VisitBoxes(*grid, [&](const CellBox& box) {
        const Vec2 size = Vec2(box.columns, box.rows) * cell;
        // With cells of 0.5 at scale 1, a box of 3 by 1 from column 1 measures 1.5 by 0.5, and its
        // middle is (0.5, 0) + (0.75, 0.25) = (1.25, 0.25). Turning that about the grid's corner
        // keeps the boxes joined.
        const Vec2 middle = Vec2(box.column, box.row) * cell + size * 0.5f;
        add(Box(size, offset + Turned(middle, radians), radians));
      });
    }
  }
}

}  // namespace engine
