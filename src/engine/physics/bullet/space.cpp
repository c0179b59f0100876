/*
 * Sorts proxies by their boxes into three trees, and answers casts by trying boxes first and
 * convex pieces after. Putting a proxy picks its tree, and its leaf ties it to that tree until it
 * is removed. A cast hands one course on by reference: each hit shortens its reach, so what lies
 * farther drops out of the rest of the search.
 */
#include "engine/physics/bullet/space.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// A leaf is a little larger than its proxy, so that small moves leave the tree alone.
constexpr float kLeafMargin = 0.02f;
constexpr int kFewestToBalance = 64;
// What is wider than this along any side keeps to the tree of the vast.
constexpr float kVastSize = 50;
// A course passes this close by a box and still counts as crossing it.
constexpr float kRounding = 1e-4f;

}  // namespace

void Space::Put(Proxy& proxy) {
  Volume extent = proxy.Extent();
  const bool hasMoved = proxy.leaf != nullptr;
  // A leaf in the vast or the moving tree is updated in place. One in the still tree is taken out
  // and entered anew, which is how a proxy leaves that tree when it is first put again.
  if (hasMoved && proxy.tree != &trees[still]) {
    proxy.tree->update(proxy.leaf, extent, kLeafMargin);
    return;
  }
  Remove(proxy);
  const btVector3 size = extent.Lengths();
  const Kept kept = std::max({size.x(), size.y(), size.z()}) > kVastSize ? vast
                    : hasMoved || proxy.IsMover()                        ? moving
                                                                         : still;
  btDbvt& tree = trees[kept];
  proxy.tree = &tree;
  proxy.leaf = tree.insert(extent, &proxy);
  // A tree of 100 leaves waits for 64 entries, one of 1000 for 250.
  if (++enteredSinceBalance[kept] < std::max(kFewestToBalance, tree.m_leaves / 4)) return;
  enteredSinceBalance[kept] = 0;
  Balance(tree);
}

void Space::Remove(Proxy& proxy) {
  // The leaf is cleared as it goes, so a second removal does nothing and a later Put sorts the
  // proxy afresh.
  if (proxy.leaf) proxy.tree->remove(std::exchange(proxy.leaf, nullptr));
}

Bounds Space::Extent() const {
  std::optional<Volume> extent;
  for (const btDbvt& tree : trees) {
    if (!tree.m_root) continue;
    if (extent) {
      Merge(*extent, tree.m_root->volume, *extent);
    } else {
      extent = tree.m_root->volume;
    }
  }
  return extent ? FromBullet(*extent) : Bounds{};
}

void Space::CastAt(const Proxy& proxy, Course& course, float radius, std::optional<Found>& nearest) {
  // The pieces' tree lies in the proxy's own space. Multiplying by the basis from the right turns
  // the direction back into it.
  const Probe inProxy(proxy.pose.invXform(course.origin), course.direction * proxy.pose.getBasis(), radius);
  VisitTree<Convex>(
      proxy.compound->Tree().m_root,
      [&](const Volume& volume) { return inProxy.Crosses(volume, course.reach); },
      [&](const Convex& piece) {
        const std::optional<Impact> impact = engine::CastAt({piece, proxy.pose}, course, radius);
        if (!impact) return;
        nearest = {&proxy, &piece, *impact};
        course.reach = impact->travel;
      });
}

std::optional<Space::Found> Space::CastAmong(std::span<const Proxy* const> gathered, Course course,
                                             float radius) const {
  std::optional<Found> nearest;
  const Probe inSpace(course.origin, course.direction, radius);
  for (const Proxy* proxy : gathered) {
    // This reads the leaf, so a gathered proxy must not have been removed since.
    if (inSpace.Crosses(proxy->leaf->volume, course.reach)) CastAt(*proxy, course, radius, nearest);
  }
  return nearest;
}

Space::Probe::Probe(const btVector3& origin, const btVector3& direction, float radius)
    : origin(origin), margin(radius + kRounding) {
  for (int axis = 0; axis < 3; ++axis) inverse[axis] = direction[axis] == 0 ? 0 : 1 / direction[axis];
}

bool Space::Probe::Crosses(const Volume& volume, float reach) const {
  float entry = 0;
  float exit = reach;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = volume.Mins()[axis] - margin - origin[axis];
    const float high = volume.Maxs()[axis] + margin - origin[axis];
    if (inverse[axis] == 0) {
      if (low > 0 || high < 0) return false;
      continue;
    }
    const float toLow = low * inverse[axis];
    const float toHigh = high * inverse[axis];
    // With radius 0.5, a box from 2 to 3 straight ahead along X is entered at about 1.5 and left
    // at 3.5. A reach of 1 ends before the entry and misses; a reach of 2 crosses.
    entry = std::max(entry, std::min(toLow, toHigh));
    exit = std::min(exit, std::max(toLow, toHigh));
    if (entry > exit) return false;
  }
  return true;
}

}  // namespace engine
