#include "engine/physics/bullet/space.h"

#include <algorithm>

namespace engine {
namespace {

// A leaf is a little larger than its proxy, so that small moves leave the tree alone.
constexpr float kLeafMargin = 0.02f;
constexpr int kFewestToBalance = 64;

}  // namespace

void Space::Put(Proxy& proxy) {
  Volume extent = proxy.Extent();
  if (proxy.leaf) {
    tree.update(proxy.leaf, extent, kLeafMargin);
    return;
  }
  proxy.leaf = tree.insert(extent, &proxy);
  if (++enteredSinceBalance < std::max(kFewestToBalance, tree.m_leaves / 4)) return;
  enteredSinceBalance = 0;
  Balance(tree);
}

void Space::Remove(Proxy& proxy) {
  if (proxy.leaf) tree.remove(std::exchange(proxy.leaf, nullptr));
}

bool Space::Crosses(const Course& course, float radius, const Volume& volume) {
  constexpr float kRounding = 1e-4f;
  float entry = 0;
  float exit = course.reach;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = volume.Mins()[axis] - radius - kRounding - course.origin[axis];
    const float high = volume.Maxs()[axis] + radius + kRounding - course.origin[axis];
    const float pace = course.direction[axis];
    if (pace == 0) {
      if (low > 0 || high < 0) return false;
    } else {
      entry = std::max(entry, (pace > 0 ? low : high) / pace);
      exit = std::min(exit, (pace > 0 ? high : low) / pace);
    }
  }
  return entry <= exit;
}

}  // namespace engine
