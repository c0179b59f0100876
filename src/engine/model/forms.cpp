/*
 * Builds the basic solids and flat faces as points and triangles that index them. Lathes and tubes
 * lay rings of points and join neighbours with bands, extrusions do so for each outline, and boxes
 * number their corners by bits. The order of a face's corners decides which way it looks, so each
 * builder settles the direction of its outlines or faces. Rings that are joined must match in
 * length and run the same way round.
 */
#include "engine/model/forms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Ring = Polyhedron::Ring;

/// Half a step round, so that four sides make a square along the axes.
Vec2 Spoke(int index, int sides) {
  // The radius reaches the corners, not the middles of the sides: with four sides and a radius of
  // 1, the square is 1.41 wide.
  const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(index) + 0.5f) / sides;
  return {std::cos(angle), std::sin(angle)};
}

/// Adds a face of a convex form around the origin, whichever way its corners run.
template <std::size_t N>
void AddOutwardFace(Polyhedron& form, std::array<std::uint32_t, N> corners) {
  // With the origin inside, an outward normal points the same way as any corner of its face. A
  // negative product means that the face looks inward. This does not hold for a form that is
  // hollowed or off the origin.
  const Vec3 a = form.points[corners[0]], b = form.points[corners[1]], c = form.points[corners[2]];
  if (glm::dot(glm::cross(b - a, c - a), a) < 0) std::ranges::reverse(corners);
  form.AddFace(corners);
}

Ring AddLatheRing(Polyhedron& form, Vec2 point, int sides) {
  // A point on the axis is added once and repeated, so that its ring still has one entry for each
  // side.
  if (point.x == 0) return Ring(sides, form.AddPoint({0, point.y, 0}));
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    const Vec2 spoke = Spoke(i, sides) * point.x;
    ring.push_back(form.AddPoint({spoke.y, point.y, spoke.x}));
  }
  return ring;
}

void JoinRings(Polyhedron& form, const std::vector<Ring>& rings, bool isClosed) {
  for (std::size_t i = 1; i < rings.size(); ++i) form.AddBand(rings[i - 1], rings[i]);
  if (isClosed) return form.AddBand(rings.back(), rings.front());
  form.AddBase(rings.front());
  form.AddFace(rings.back());
}

}  // namespace

Polyhedron BoxForm(Vec3 size, float bevel) {
  const Vec3 half = size / 2.0f;
  // Capped just short of half the thinnest side, so that no face shrinks to nothing: a box 1 thick
  // takes 0.49 at most.
  bevel = std::min(bevel, 0.98f * std::min({half.x, half.y, half.z}));
  Polyhedron form{.boxes = {{-half, half}}};
  // Six faces of two triangles make 36 indices. A bevel adds 12 edge strips of two triangles and 8
  // corner triangles: 36 + 72 + 24 = 132.
  form.triangles.reserve(bevel > 0 ? 132 : 36);

  // A corner's bits tell its side on each axis. A bevel splits it into one point for each of its faces.
  const std::uint32_t split = bevel > 0 ? 3 : 1;
  // The axis wraps round, so callers may pass `axis + 2`: corner 5 with axis 4 is point 5 * 3 + 1
  // = 16. Without a bevel, the axis drops out and the point is the corner itself.
  const auto point = [&](std::uint32_t corner, std::uint32_t axis) { return corner * split + axis % split; };
  for (std::uint32_t corner = 0; corner < 8; ++corner) {
    const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    for (std::uint32_t axis = 0; axis < split; ++axis) {
      // Each point reaches its own face and stands back from the other two. With a half size of 1
      // and a bevel of 0.1, the first is 1 out along x and 0.9 along y and z.
      Vec3 reach = half - bevel;
      reach[static_cast<int>(axis)] += bevel;
      form.AddPoint(side * reach);
    }
    if (bevel > 0) AddOutwardFace<3>(form, {point(corner, 0), point(corner, 1), point(corner, 2)});
  }
  for (std::uint32_t axis = 0; axis < 3; ++axis) {
    const std::uint32_t along = 1 << axis, u = 1 << (axis + 1) % 3, v = 1 << (axis + 2) % 3;
    for (const std::uint32_t end : {0u, along}) {
      AddOutwardFace<4>(
          form, {point(end, axis), point(end | u, axis), point(end | u | v, axis), point(end | v, axis)});
    }
    if (bevel <= 0) continue;
    // The four edges that run along this axis, each a strip between the faces of the other two
    // axes.
    for (const std::uint32_t edge : {0u, u, v, u | v}) {
      AddOutwardFace<4>(form, {point(edge, axis + 1), point(edge | along, axis + 1),
                               point(edge | along, axis + 2), point(edge, axis + 2)});
    }
  }
  return form;
}

Polyhedron LatheForm(Polygon profile, int sides) {
  const bool isClosed = profile.front() == profile.back();
  Polygon section = profile;
  // Closing the profile along the axis gives it an area whose sign tells its direction, so it may
  // be given from either end. For a closed profile, the detour to the axis adds no area.
  section.insert(section.end(), {{0, profile.back().y}, {0, profile.front().y}});
  if (SignedArea(section) < 0) std::ranges::reverse(profile);
  // The last point repeats the first, and `JoinRings` makes that joint itself.
  if (isClosed) profile.pop_back();

  Polyhedron form;
  std::vector<Ring> rings;
  for (const Vec2& point : profile) rings.push_back(AddLatheRing(form, point, sides));
  JoinRings(form, rings, isClosed);
  return form;
}

Polyhedron ExtrudedForm(std::vector<Polygon> polygons, float depth, float bevel) {
  const float half = depth / 2;
  bevel = std::min(bevel, 0.98f * half);
  Polyhedron form;
  std::vector<Polygon> lids;
  Ring back, front;
  for (Polygon& polygon : polygons) {
    // The first polygon is the outline and must have a positive area. Later ones are holes and run
    // the other way, so that their walls face into the opening.
    if ((SignedArea(polygon) > 0) != lids.empty()) std::ranges::reverse(polygon);
    const Polygon& lid = lids.emplace_back(Inset(polygon, bevel));
    Ring last;
    const auto addRing = [&](const Polygon& outline, float z) {
      Ring ring;
      for (const Vec2& point : outline) ring.push_back(form.AddPoint({point, z}));
      form.AddBand(last, ring);
      last = std::move(ring);
    };
    addRing(lid, -half);
    back.insert(back.end(), last.begin(), last.end());
    if (bevel > 0) {
      addRing(polygon, bevel - half);
      addRing(polygon, half - bevel);
    }
    addRing(lid, half);
    front.insert(front.end(), last.begin(), last.end());
  }

  // The indices count through all the lids in a row, the order in which `back` and `front` were
  // gathered, so one filling serves both. It is reversed between them to make the back look the
  // other way.
  std::vector<std::uint32_t> filling = Triangulate(lids);
  for (const Ring& lid : {front, back}) {
    for (const std::uint32_t index : filling) form.triangles.push_back(lid[index]);
    form.EndFace();
    std::ranges::reverse(filling);
  }
  return form;
}

// The path needs at least two points, and neighbours must differ, or a heading has no direction.
Polyhedron TubeForm(std::span<const Vec3> path, float startRadius, float endRadius, int sides,
                    bool isClosed) {
  constexpr float kSharpestMitre = 0.4f;
  const std::size_t count = path.size();
  const auto heading = [&](std::size_t from) {
    // The last point of an open path has no segment after it and takes the heading of the one
    // before.
    if (!isClosed) from = std::min(from, count - 2);
    return glm::normalize(path[(from + 1) % count] - path[from]);
  };

  Polyhedron form{.crease = Polyhedron::kSoftCrease};
  std::vector<Ring> rings(count);
  Vec3 entry = heading(isClosed ? count - 1 : 0);
  Quat frame = LookRotation(entry);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 exit = heading(i), joint = Normalized(entry + exit);
    const float radius = Lerp(startRadius, endRadius, static_cast<float>(i) / static_cast<float>(count - 1));
    for (int side = 0; side < sides; ++side) {
      const Vec3 spoke = frame * Vec3(Spoke(side, sides) * radius, 0);
      // Slides the point along the incoming segment onto the plane that halves the bend, so both
      // segments meet at one ring. At a right angle, the outermost point moves by one radius. The
      // lower limit keeps a sharp turn from throwing out a long spike: the slide stays within 2.5
      // radii.
      const float mitre = glm::dot(spoke, joint) / std::max(glm::dot(entry, joint), kSharpestMitre);
      rings[i].push_back(form.AddPoint(path[i] + spoke - entry * mitre));
    }
    // Turning the frame only as far as the path bends keeps the sides from twisting between rings.
    frame = Quat(entry, exit) * frame;
    entry = exit;
  }
  JoinRings(form, rings, isClosed);
  return form;
}

void AddFlatFace(Polyhedron& form, std::span<const Polygon> polygons) {
  const auto first = static_cast<std::uint32_t>(form.points.size());
  for (const Polygon& polygon : polygons) {
    for (const Vec2& point : polygon) form.AddPoint({-point.x, point.y, 0});
  }
  std::vector<std::uint32_t> filling = Triangulate(polygons);
  // Negating x turned the triangles over, and reversing them turns them back, to look the same way
  // as an extrusion's front.
  std::ranges::reverse(filling);
  // The filling counts from 0, but the form may hold points already: after 8 of them, index 2
  // means point 10.
  for (const std::uint32_t index : filling) form.triangles.push_back(first + index);
  form.EndFace();
}

}  // namespace engine
