/*
 * Reads the elements that stand for shapes into polyhedra. A table pairs each element name with
 * its reader; the readers check their numbers and hand sizes, a profile, an outline or a path to
 * the functions that build forms, then turn the result where an axis or facing asks for it. Round
 * shapes also take a share, by which they keep fewer sides; such copies are widened and told how
 * far they stray from the full one. Some forms carry boxes or a ball radius as well, for
 * collisions.
 */
#include "engine/model/shapes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/model/forms.h"
#include "engine/model/lettering.h"
#include "engine/model/sides.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr Named<int> kAxes[] = {{"x", 0}, {"y", 1}, {"z", 2}};
// By axis: the turn from standing along Y, and from lying along Z.
constexpr Vec3 kTurnsFromY[] = {{0, 0, -90}, {0, 0, 0}, {90, 0, 0}};
constexpr Vec3 kTurnsFromZ[] = {{0, -90, 0}, {90, 0, 0}, {0, 0, 0}};

float ReadAmount(const DataNode& node, std::string_view name, float fallback = 0) {
  const float amount = node.Get(name, fallback);
  if (amount < 0) node.Fail(name, "must not be below 0");
  return amount;
}

int ReadSideCount(const DataNode& node, int fallback, std::string_view name = "sides") {
  const int sides = node.Get(name, fallback);
  if (sides < 3 || sides > 64) node.Fail(name, "must be from 3 to 64");
  return sides;
}

/// The sides of a round shape, and of its full copy where this is a simpler one.
struct Sides {
  /// A simpler copy keeps a share of the sides, in steps of `step`, though no fewer than a square's.
  static Sides Read(const DataNode& node, int fallback, float share, int step = 1) {
    constexpr int kFewestShared = 4;
    const int full = ReadSideCount(node, fallback);
    const auto steps =
        static_cast<int>(std::lround(static_cast<float>(full) * share / static_cast<float>(step)));
    // Of 12 sides, a share of 0.5 keeps 6. Of 6, a share of 0.25 rounds to 2 and is raised to 4.
    // The full count is the upper limit, so a triangle stays one.
    return {std::min(full, std::max(kFewestShared, steps * step)), full};
  }

  int count;
  int full;
};

/// How far in the middle of each side of a polygon with its corners on a circle lies, as a cosine.
float Inset(int sides) { return std::cos(kPi / static_cast<float>(sides)); }

/// A simpler copy of a round shape is widened, so that its corners lie as far outside the full copy as the
/// middles of its faces lie inside. The cosines say how far in those middles lie on each.
struct Fit {
  // From 12 sides to 6 the insets are 0.966 and 0.866, which widens by 1.054: corners lie at 1.054
  // over middles at 0.966, and middles at 0.912 under corners at 1, both 0.088 apart. With equal
  // insets the formula would not come to 0, hence the case of its own.
  Fit(float inset, float fullInset)
      : widening((1 + fullInset) / (1 + inset)),
        stray(inset == fullInset ? 0 : (1 - inset * fullInset) / (1 + inset)) {}

  float widening;
  float stray;  // for a radius of 1
};

template <class Point>
std::vector<Point> ReadPoints(const DataNode& node, std::string_view name, std::size_t fewest) {
  const auto numbers = node.Get<std::vector<float>>(name);
  if (numbers.size() % Point::length() != 0)
    node.Fail(name, fmt::format("needs {} numbers for each point", Point::length()));
  std::vector<Point> points(numbers.size() / Point::length());
  for (int i = 0; const float number : numbers) {
    points[i / Point::length()][i % Point::length()] = number;
    ++i;
  }
  // Only neighbours that repeat are dropped, and before the count is checked: 0 0 1 0 1 0 makes
  // two points. A last point that equals the first stays.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < fewest) node.Fail(name, fmt::format("needs at least {} points", fewest));
  return points;
}

Polygon ReadOutline(const DataNode& node, std::string_view name) {
  Polygon outline = ReadPoints<Vec2>(node, name, 3);
  // The outline closes by itself. Should this leave two points, their area is 0 and the next check
  // refuses them.
  if (outline.front() == outline.back()) outline.pop_back();
  if (SignedArea(outline) == 0) node.Fail(name, "encloses nothing");
  return RoundCorners(outline, ReadAmount(node, "round"), true);
}

Polyhedron Turned(Polyhedron form, Vec3 degrees) {
  if (degrees != Vec3(0)) form.Turn(Euler(degrees));
  return form;
}

Polyhedron Lathed(const DataNode& node, Polygon profile, Sides sides) {
  const Fit fit(Inset(sides.count), Inset(sides.full));
  float widest = 0;
  // Only the radius is widened, not the height. The widest is taken before that, since the stray
  // is measured from the full shape.
  for (Vec2& point : profile) {
    widest = std::max(widest, point.x);
    point.x *= fit.widening;
  }
  Polyhedron form =
      Turned(LatheForm(std::move(profile), sides.count), kTurnsFromY[node.Choice("axis", kAxes, 1)]);
  form.stray = widest * fit.stray;
  return form;
}

Polygon Rectangle(Vec2 size, float round) {
  const Vec2 half = size / 2.0f;
  return RoundCorners<Vec2>({-half, {half.x, -half.y}, half, {-half.x, half.y}},
                            std::min({round, half.x, half.y}), true);
}

/// A slab whose corners are round when it is seen along an axis: its thinnest, unless it names one.
Polyhedron RoundedBox(const DataNode& node, Vec3 size) {
  // Y wins a tie, then Z: a cube counts as thinnest along Y.
  const int thinnest = size.y <= std::min(size.x, size.z) ? 1 : size.z <= size.x ? 2 : 0;
  const int axis = node.Choice("axis", kAxes, thinnest);
  const float round = ReadAmount(node, "round");
  // The form is made lying along Z and then turned, so these are the two sides that end up across
  // the axis: Z and Y for X, X and Z for Y.
  const Polygon outline = Rectangle({axis == 0 ? size.z : size.x, axis == 1 ? size.z : size.y}, round);
  const float bevel = std::min(ReadAmount(node, "bevel"), round * 0.6f);
  Polyhedron form = Turned(ExtrudedForm({outline}, size[axis], bevel), kTurnsFromZ[axis]);
  form.boxes = {{size / -2.0f, size / 2.0f}};
  return form;
}

Polyhedron ReadBox(const DataNode& node, float /*share*/) {
  const auto size = ReadSize<Vec3>(node);
  Polyhedron form = node.Has("round") ? RoundedBox(node, size) : BoxForm(size, ReadAmount(node, "bevel"));
  const Vec2 taper = node.Get("taper", Vec2(1)), shift = node.Get("shift", Vec2(0));
  // Returning here keeps the box for collisions, which a tapered or shifted form no longer fits.
  if (taper == Vec2(1) && shift == Vec2(0)) return form;
  if (taper.x < 0 || taper.y < 0) node.Fail("taper", "must not be below 0");

  form.boxes.clear();
  for (Vec3& point : form.points) {
    // From 0 at the foot to 1 at the top. With a taper of 0.5 and a shift of 0.25, x = 1 becomes
    // 0.75 at the top and 0.875 halfway up.
    const float height = point.y / size.y + 0.5f;
    const Vec2 moved = Vec2(point.x, point.z) * Lerp(Vec2(1), taper, height) + shift * height;
    point = {moved.x, point.y, moved.y};
  }
  // The slopes of a roof or a wedge meet at a shallow angle, and still have an edge.
  if (!node.Has("bevel") && !node.Has("round")) form.crease = 0;
  return form;
}

Polyhedron ReadCylinder(const DataNode& node, float share) {
  const float radius = ReadLength(node, "radius"), half = ReadLength(node, "height") / 2;
  const Vec2 foot(radius, -half), head(ReadAmount(node, "top-radius", radius), half);
  // The limits keep the bevels at both ends from meeting and the foot from shrinking to nothing.
  const float bevel = std::min({ReadAmount(node, "bevel"), 0.98f * half, 0.9f * radius});
  Polygon profile = {foot, head};
  if (bevel > 0) {
    const Vec2 rise = Normalized(head - foot) * bevel, inward(-bevel, 0);
    profile = {foot + inward, foot + rise, head};
    // For radius 1, height 2 and bevel 0.2: (0.8, -1), (1, -0.8), (1, 0.8), (0.8, 1). A top no
    // wider than the bevel, such as a cone's tip, keeps its one point.
    if (head.x > bevel) profile = {foot + inward, foot + rise, head - rise, head + inward};
  }
  return Lathed(node, std::move(profile), Sides::Read(node, 12, share));
}

/// Moves each point in or out by chance, the same way for the same seed.
void Roughen(Polyhedron& form, float amount, std::uint64_t seed) {
  for (Vec3& point : form.points) {
    seed = Scramble(seed + 1);
    // The top 24 bits give a number from -1 up to just below 1, so an amount of 0.1 scales by 0.9
    // to 1.1.
    point *= 1 + amount * (static_cast<float>(seed >> 40) / (1 << 23) - 1);
  }
  // Moved corners need no longer lie in one plane, so each triangle becomes a face, with hard
  // edges all round.
  form.faceEnds.clear();
  for (std::uint32_t end = 3; end <= form.triangles.size(); end += 3) form.faceEnds.push_back(end);
  form.crease = 0;
}

Polyhedron ReadSphere(const DataNode& node, float share) {
  const Vec3 radii = node.Has("size") ? ReadSize<Vec3>(node) / 2.0f : Vec3(ReadLength(node, "radius"));
  const float rough = ReadAmount(node, "rough");
  // An odd count would lose a band in a simpler copy.
  const Sides sides = Sides::Read(node, rough > 0 ? 7 : 10, share, 2);
  // Always even, so that one ring falls on the equator, at the full radius: 10 sides give 6 bands,
  // 8 give 4 and 4 give 2.
  const auto bandsFor = [](int count) { return (count + 2) / 4 * 2; };
  const int bands = bandsFor(sides.count);
  // The poles are written out, as the sine of pi in floats is not exactly 0 and would leave them
  // off the axis.
  Polygon profile = {{0, -1}};
  for (int i = 1; i < bands; ++i) profile.emplace_back(std::sin(kPi * i / bands), -std::cos(kPi * i / bands));
  profile.emplace_back(0, 1);

  Polyhedron form = LatheForm(std::move(profile), sides.count);
  form.crease = Polyhedron::kSoftCrease;
  if (rough > 0) Roughen(form, rough, node.Get("seed", 0));
  // The middle of a face lies inward both around and up the ball. The bands span half a circle, so
  // they count as twice as many sides.
  const Fit fit(Inset(sides.count) * Inset(bands * 2), Inset(sides.full) * Inset(bandsFor(sides.full) * 2));
  for (Vec3& point : form.points) point *= radii * fit.widening;
  if (radii == Vec3(radii.x)) form.ballRadius = radii.x;
  // Its bumps, too, fall elsewhere with fewer sides.
  form.stray = std::max({radii.x, radii.y, radii.z}) * (fit.stray + (fit.stray > 0 ? rough : 0));
  return form;
}

Polyhedron ReadTorus(const DataNode& node, float share) {
  const float radius = ReadLength(node, "radius"), girth = ReadLength(node, "thickness") / 2;
  if (girth >= radius) node.Fail("thickness", "leaves no hole");
  // A simpler copy keeps these; only the sides around the ring are reduced.
  const int sides = ReadSideCount(node, 6, "tube-sides");
  Polygon profile;
  for (int i = 0; i <= sides; ++i) {
    // The last step wraps to the first, so that the profile closes on exactly the same point.
    // Starting half a step in lays a flat side at the outermost edge: four sides start at 45
    // degrees.
    const float angle = kPi * static_cast<float>(2 * (i % sides) + 1) / sides;
    profile.emplace_back(radius + girth * std::cos(angle), girth * std::sin(angle));
  }
  Polyhedron form = Lathed(node, std::move(profile), Sides::Read(node, 12, share));
  form.crease = Polyhedron::kSoftCrease;
  return form;
}

Polyhedron ReadLathe(const DataNode& node, float share) {
  const Polygon profile = ReadPoints<Vec2>(node, "points", 2);
  if (std::ranges::any_of(profile, [](Vec2 point) { return point.x < 0; }))
    node.Fail("points", "holds a radius below 0");
  return Lathed(node, profile, Sides::Read(node, 12, share));
}

Polyhedron ReadExtrude(const DataNode& node, float /*share*/) {
  std::vector<Polygon> polygons = {ReadOutline(node, "points")};
  if (node.Has("hole")) polygons.push_back(ReadOutline(node, "hole"));
  Polyhedron form = ExtrudedForm(std::move(polygons), ReadLength(node, "depth"), ReadAmount(node, "bevel"));
  if (!node.Has("bevel") && !node.Has("round")) form.crease = 0;
  return Turned(std::move(form), kTurnsFromZ[node.Choice("axis", kAxes, 2)]);
}

Polyhedron ReadTube(const DataNode& node, float share) {
  std::vector<Vec3> path = ReadPoints<Vec3>(node, "points", node.Get("closed", false) ? 3 : 2);
  const bool endsMeet = path.front() == path.back(), isClosed = endsMeet || node.Get("closed", false);
  // A repeated end must go: between equal points, rounding would divide by a distance of 0.
  if (endsMeet) path.pop_back();
  const float radius = ReadLength(node, "radius"), endRadius = ReadAmount(node, "end-radius", radius);
  const Sides sides = Sides::Read(node, 6, share);
  const Fit fit(Inset(sides.count), Inset(sides.full));
  Polyhedron form = TubeForm(RoundCorners(path, ReadAmount(node, "round"), isClosed), radius * fit.widening,
                             endRadius * fit.widening, sides.count, isClosed);
  form.stray = std::max(radius, endRadius) * fit.stray;
  return form;
}

/// It is solid for a little way behind its face.
Polyhedron FlatShape(const DataNode& node, const Polygon& outline) {
  constexpr float kSolidDepth = 0.1f;
  Polyhedron form{.crease = 0};
  AddFlatFace(form, {&outline, 1});
  Bounds box = form.GetBounds();
  // Taken before the turn, while the shape still lies in the XY plane: the greatest x and y get
  // (0, 0), the least get (1, 1).
  for (const Vec3& point : form.points) form.pictureUvs.push_back(Vec2(box.max - point) / Vec2(box.Size()));
  box.min.z -= kSolidDepth;
  form.boxes = {box};
  form.Turn(ReadFacing(node, kUp));
  return form;
}

Polyhedron ReadPlane(const DataNode& node, float /*share*/) {
  return FlatShape(node, Rectangle(ReadSize<Vec2>(node), ReadAmount(node, "round")));
}

Polyhedron ReadDisc(const DataNode& node, float share) {
  const float radius = ReadLength(node, "radius");
  const Sides sides = Sides::Read(node, 12, share);
  const Fit fit(Inset(sides.count), Inset(sides.full));
  Polygon outline;
  for (int i = 0, count = sides.count; i < count; ++i)
    outline.push_back(radius * fit.widening *
                      Vec2(std::sin(2 * kPi * i / count), std::cos(2 * kPi * i / count)));
  Polyhedron form = FlatShape(node, outline);
  form.stray = radius * fit.stray;
  return form;
}

// Fits a reader that takes no share to the signature that the table needs.
template <Polyhedron (*read)(const DataNode&)>
Polyhedron AtAnyShare(const DataNode& node, float /*share*/) {
  return read(node);
}

constexpr ShapeKind kShapeKinds[] = {
    {"box", ReadBox},
    {"cylinder", ReadCylinder, false, true},
    {"sphere", ReadSphere, false, true},
    {"torus", ReadTorus, false, true},
    {"lathe", ReadLathe, false, true},
    {"extrude", ReadExtrude},
    {"tube", ReadTube, false, true},
    {"plane", ReadPlane},
    {"disc", ReadDisc, false, true},
    {"label", AtAnyShare<ReadLabel>, true},
    {"glyph", AtAnyShare<ReadGlyph>, true},
};

}  // namespace

const ShapeKind* ShapeKind::Find(std::string_view name) {
  const ShapeKind* kind = std::ranges::find(kShapeKinds, name, &ShapeKind::name);
  // A name that is no shape gives null. The other pointers lead into a constant table and stay
  // valid.
  return kind == std::end(kShapeKinds) ? nullptr : kind;
}

float ReadLength(const DataNode& node, std::string_view name) {
  const auto length = node.Get<float>(name);
  if (length <= 0) node.Fail(name, "must be above 0");
  return length;
}

float ReadLength(const DataNode& node, std::string_view name, float fallback) {
  return node.Has(name) ? ReadLength(node, name) : fallback;
}

Quat ReadFacing(const DataNode& node, Vec3 fallback) {
  const Vec3 facing = node.Choice("facing", kShapeSides, fallback);
  // Lying down, it reads from the front.
  return LookRotation(facing, facing.y == 0 ? kUp : kForward * -facing.y);
}

}  // namespace engine
