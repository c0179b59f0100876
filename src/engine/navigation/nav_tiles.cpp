/*
 * Keeps a grid of square tiles and bakes the requested ones into one Detour mesh. Callers list
 * missing tiles by bounds, or from the border edges of a polygon, and hand them to Bake, which
 * gathers their solids, builds them on several threads and adds the results one by one. The marks
 * in isBaked tie this together: a set mark means that a tile has been tried, even if it has no
 * ground, until Forget clears it.
 */
#include "engine/navigation/nav_tiles.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace engine {
namespace {

// Detour has 22 bits to number a tile and a polygon within it.
constexpr int kMostTiles = 1 << 12;
constexpr int kMostPolygonsInTile = 1 << 10;
constexpr int kMostSearchNodes = 65535;

template <class Work>
void RunInParallel(std::size_t jobs, const Work& work) {
  std::atomic<std::size_t> next = 0;
  const auto takeJobs = [&] {
    for (std::size_t job = next++; job < jobs; job = next++) work(job);
  };
  std::vector<std::jthread> threads;
  // The caller works too, so 3 jobs on 8 cores start 2 threads, and a core count of 0 (unknown)
  // starts none. The jthreads join on return, so by then all jobs are done.
  while (threads.size() + 1 < std::min<std::size_t>(jobs, std::thread::hardware_concurrency())) {
    threads.emplace_back(takeJobs);
  }
  takeJobs();
}

}  // namespace

NavTiles::NavTiles(Physics& physics, const NavOptions& options)
    : physics(physics), options(options), baker(options) {
  const Vec3 size = glm::max(options.bounds.Size(), 0.0f);
  count = glm::ceil(Vec2(size.x, size.z) / baker.TileSize());
  isBaked.resize(PlaceOf({0, count.y}));
  const Vec3 origin = options.bounds.min;
  const dtNavMeshParams layout{
      {origin.x, origin.y, origin.z}, baker.TileSize(), baker.TileSize(), kMostTiles, kMostPolygonsInTile};
  mesh.init(&layout);
  query.init(&mesh, kMostSearchNodes);
}

template <class Visit>
void NavTiles::VisitWithin(const Bounds& bounds, const Visit& visit) const {
  const auto tileAt = [&](Vec3 point) {
    const Vec3 offset = (point - options.bounds.min) / baker.TileSize();
    // The clamp lets a point fall just off the grid, so that bounds wholly outside give an empty
    // range: on 14 tiles, 0 to -1 or 14 to 13.
    return TileIndex(glm::floor(glm::clamp(Vec2(offset.x, offset.z), Vec2(-1), Vec2(count))));
  };
  const TileIndex first = glm::max(tileAt(bounds.min), 0);
  const TileIndex last = glm::min(tileAt(bounds.max), count - 1);
  for (int z = first.y; z <= last.y; ++z) {
    for (int x = first.x; x <= last.x; ++x) visit(TileIndex(x, z));
  }
}

bool NavTiles::IsMissing(TileIndex tile) const {
  return glm::clamp(tile, TileIndex(0), count - 1) == tile && !isBaked[PlaceOf(tile)];
}

void NavTiles::ListMissing(const Bounds& bounds, std::vector<TileIndex>& missing) const {
  VisitWithin(bounds, [&](TileIndex tile) {
    if (IsMissing(tile)) missing.push_back(tile);
  });
}

void NavTiles::ListMissingBeside(const dtMeshTile& tile, const dtPoly& polygon,
                                 std::vector<TileIndex>& missing) const {
  // Detour numbers the eight directions from +X towards +Z; an edge has an even one.
  constexpr TileIndex kSides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (const unsigned short neighbor : std::span(polygon.neis, polygon.vertCount)) {
    // DT_EXT_LINK marks an edge on the tile's border, with its direction in the low bits: 4 halves
    // to 2, which is -X.
    if (!(neighbor & DT_EXT_LINK)) continue;
    const TileIndex beside =
        TileIndex(tile.header->x, tile.header->y) + kSides[(neighbor & ~DT_EXT_LINK) / 2];
    if (IsMissing(beside)) missing.push_back(beside);
  }
}

void NavTiles::Bake(std::span<const TileIndex> missing) {
  struct Job {
    TileIndex tile;
    std::vector<Solid> solids;
    BakedTile baked;
  };
  std::vector<Job> jobs;
  for (const TileIndex& tile : missing) {
    if (!IsMissing(tile)) continue;
    // Marked at once, so that a tile named twice gets one job.
    isBaked[PlaceOf(tile)] = true;
    jobs.push_back({tile, physics.SolidsWithin(baker.BoundsOf(tile), options.filter)});
  }
  RunInParallel(jobs.size(),
                [&](std::size_t i) { jobs[i].baked = baker.Bake(jobs[i].tile, jobs[i].solids); });
  for (Job& job : jobs) {
    auto& [bytes, size] = job.baked;
    const bool isTaken =
        bytes && dtStatusSucceed(mesh.addTile(bytes.get(), size, DT_TILE_FREE_DATA, 0, nullptr));
    // The mesh frees the bytes from here on; if it refused them, the job still does.
    if (isTaken) static_cast<void>(bytes.release());
  }
}

void NavTiles::BakeWithin(const Bounds& bounds) {
  std::vector<TileIndex> missing;
  ListMissing(bounds, missing);
  Bake(missing);
}

void NavTiles::Forget(const Bounds& changed) {
  // Solids within a border's width outside of a tile shaped it too. The old tile has to leave the
  // mesh, as addTile refuses a place that is taken.
  VisitWithin({changed.min - baker.Border(), changed.max + baker.Border()}, [&](TileIndex tile) {
    isBaked[PlaceOf(tile)] = false;
    if (const dtTileRef baked = mesh.getTileRefAt(tile.x, tile.y, 0))
      mesh.removeTile(baked, nullptr, nullptr);
  });
}

}  // namespace engine
