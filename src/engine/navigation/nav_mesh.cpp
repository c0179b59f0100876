#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/random.h"
#include "engine/navigation/nav_tiles.h"

namespace engine {
namespace {

constexpr float kStartReach = 1;
// The ground this far to both sides of the straight line is baked before the first search.
constexpr float kCorridorReach = 2;
// Too high or too low counts this many times, so that the floor above is never taken for this one.
constexpr float kHeightWeight = 4;
constexpr int kMostPathPolygons = 4096;

struct Spot {
  dtPolyRef polygon = 0;
  Vec3 point;
};

/// What can be walked to from one spot, on the tiles that are baked.
struct Survey {
  Spot nearest;
  float shortfall = std::numeric_limits<float>::max();  // from there to the goal
};

NavOptions WithBounds(NavOptions options, Physics& physics) {
  if (options.bounds.IsEmpty()) options.bounds = physics.Extent();
  return options;
}

Bounds Around(Vec3 point, float reach) { return {point - reach, point + reach}; }

std::optional<Spot> NearestSpot(NavTiles& tiles, Vec3 point, float reach) {
  tiles.BakeWithin(Around(point, reach));
  const Vec3 half(reach);
  const dtQueryFilter anywhere;
  Spot spot;
  tiles.Query().findNearestPoly(&point.x, &half.x, &anywhere, &spot.polygon, &spot.point.x);
  return spot.polygon && glm::distance(spot.point, point) <= reach ? std::optional(spot) : std::nullopt;
}

// Each search goes over all the ground that it can reach, so it keeps its lists for the next. The frontier
// holds the missing tiles into which the ground of the last survey leads on.
thread_local std::vector<TileIndex> missing, frontier;

void BakeAlong(NavTiles& tiles, Vec3 from, Vec3 to, float reachAtEnd) {
  missing.clear();
  tiles.ListMissing(Around(to, reachAtEnd), missing);
  const float samples = std::ceil(glm::distance(from, to) / kCorridorReach) + 1;
  for (int sample = 0; sample <= static_cast<int>(samples); ++sample) {
    tiles.ListMissing(Around(Lerp(from, to, static_cast<float>(sample) / samples), kCorridorReach), missing);
  }
  tiles.Bake(missing);
}

float Shortfall(Vec3 feet, Vec3 goal, const NavOptions& options) {
  const Vec3 offset = goal - feet;
  const float outside = offset.y - std::clamp(offset.y, -options.stepHeight, options.agentHeight);
  return std::hypot(offset.x, outside * kHeightWeight, offset.z);
}

/// The polygons that a survey has reached, in a table kept from one survey to the next, so that walkers who
/// choose where to go allocate nothing once it has grown to fit their ground. Detour's refs are never 0.
class SeenPolygons {
 public:
  void Clear() {
    std::ranges::fill(table, 0);
    count = 0;
  }
  /// False when it was there already.
  bool Insert(dtPolyRef polygon) {
    if (2 * (count + 1) > table.size()) Grow();
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = Scramble(polygon) & mask;; i = (i + 1) & mask) {
      if (table[i] == polygon) return false;
      if (table[i] != 0) continue;
      table[i] = polygon;
      ++count;
      return true;
    }
  }

 private:
  void Grow() {
    std::vector<dtPolyRef> old =
        std::exchange(table, std::vector<dtPolyRef>(std::max<std::size_t>(256, table.size() * 2)));
    count = 0;
    for (const dtPolyRef polygon : old) {
      if (polygon != 0) Insert(polygon);
    }
  }

  std::vector<dtPolyRef> table;
  std::size_t count = 0;
};

thread_local std::vector<dtPolyRef> reached;
thread_local SeenPolygons seenPolygons;
thread_local std::vector<dtPolyRef> pathPolygons(kMostPathPolygons);

// Detour's own search would end a partial path at the nearest middle of an edge, not at the nearest point.
Survey SurveyFrom(const NavTiles& tiles, const Spot& start, Vec3 goal, const NavOptions& options) {
  frontier.clear();
  Survey survey{start};
  reached.assign(1, start.polygon);
  seenPolygons.Clear();
  seenPolygons.Insert(start.polygon);
  for (std::size_t i = 0; i < reached.size(); ++i) {
    Spot spot{reached[i]};
    tiles.Query().closestPointOnPoly(spot.polygon, &goal.x, &spot.point.x, nullptr);
    if (const float shortfall = Shortfall(spot.point, goal, options); shortfall < survey.shortfall) {
      survey.nearest = spot;
      survey.shortfall = shortfall;
    }
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    tiles.Mesh().getTileAndPolyByRefUnsafe(spot.polygon, &tile, &polygon);
    tiles.ListMissingBeside(*tile, *polygon, frontier);
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      if (seenPolygons.Insert(tile->links[link].ref)) reached.push_back(tile->links[link].ref);
    }
  }
  return survey;
}

void PathBetween(const dtNavMeshQuery& query, const Spot& start, const Spot& end, NavPath& path) {
  const dtQueryFilter anywhere;
  std::vector<dtPolyRef>& polygons = pathPolygons;
  int polygonCount = 0;
  query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &anywhere, polygons.data(),
                 &polygonCount, kMostPathPolygons);
  if (polygonCount == 0) return;

  std::vector<Vec3>& corners = path.corners;
  corners.resize(polygonCount + 2);
  int cornerCount = 0;
  query.findStraightPath(&start.point.x, &end.point.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                         nullptr, &cornerCount, static_cast<int>(corners.size()));
  corners.resize(cornerCount);
  path.isComplete = polygons[polygonCount - 1] == end.polygon;
}

}  // namespace

float NavPath::Length() const {
  float length = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

NavMesh::NavMesh(Physics& physics, NavOptions options)
    : options(WithBounds(std::move(options), physics)),
      tiles(std::make_unique<NavTiles>(physics, this->options)) {}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float reach) {
  const std::optional<Spot> spot = NearestSpot(*tiles, point, reach);
  return spot ? std::optional(spot->point) : std::nullopt;
}

// The baked ground grows outward from the straight line, until the goal is reached or nothing leads on.
NavPath NavMesh::FindPath(Vec3 from, Vec3 to, float reach) {
  NavPath path;
  FindPath(from, to, path, reach);
  return path;
}

void NavMesh::FindPath(Vec3 from, Vec3 to, NavPath& path, float reach) {
  path.corners.clear();
  path.isComplete = false;
  BakeAlong(*tiles, from, to, reach);
  const std::optional<Spot> start = NearestSpot(*tiles, from, kStartReach);
  if (!start) return;
  Survey survey = SurveyFrom(*tiles, *start, to, options);
  while (survey.shortfall > reach && !frontier.empty()) {
    tiles->Bake(frontier);
    survey = SurveyFrom(*tiles, *start, to, options);
  }
  PathBetween(tiles->Query(), *start, survey.nearest, path);
  path.isComplete = path.isComplete && survey.shortfall <= reach;
}

void NavMesh::BakeAll() { tiles->BakeWithin(options.bounds); }

void NavMesh::Invalidate() { Invalidate(options.bounds); }

void NavMesh::Invalidate(const Bounds& changed) { tiles->Forget(changed); }

}  // namespace engine
