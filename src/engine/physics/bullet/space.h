#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/bullet/proxy.h"

namespace engine {

/// Finds what is where in a world. What stands still costs it nothing.
class Space {
 public:
  struct Found {
    const Proxy* proxy;
    const Convex* piece;
    Impact impact;
  };

  /// Enters the proxy, or follows it to its new pose.
  void Put(Proxy& proxy);
  void Remove(Proxy& proxy);
  Bounds Extent() const;

  template <class Visit>
  void VisitProxies(const Volume& volume, const Visit& visit) const {
    for (const btDbvt& tree : trees) VisitWithin<Proxy>(tree, volume, visit);
  }

  /// Visits the pieces that may reach into the volume, of the proxies that are accepted.
  template <class Accept, class Visit>
  void VisitPieces(const Volume& volume, const Accept& accept, const Visit& visit) const {
    VisitProxies(volume, [&](const Proxy& proxy) {
      if (!accept(proxy)) return;
      VisitWithin<Convex>(proxy.compound->Tree(), Transformed(volume, proxy.pose.inverse()),
                          [&](const Convex& piece) {
                            visit(PlacedConvex{piece, proxy.pose});
                          });
    });
  }

  /// The first accepted thing that a sphere, or with no radius a ray, meets on its course.
  template <class Accept>
  std::optional<Found> Cast(Course course, float radius, const Accept& accept) const {
    std::optional<Found> nearest;
    const Probe inSpace(course.origin, course.direction, radius);
    for (const btDbvt& tree : trees) {
      VisitTree<Proxy>(
          tree.m_root, [&](const Volume& volume) { return inSpace.Crosses(volume, course.reach); },
          [&](const Proxy& proxy) {
            if (accept(proxy)) CastAt(proxy, course, radius, nearest);
          });
    }
    return nearest;
  }

  /// Collects the accepted proxies that may reach into the volume, in the order in which a cast meets them.
  template <class Accept>
  void Gather(const Volume& volume, const Accept& accept, std::vector<const Proxy*>& gathered) const {
    VisitProxies(volume, [&](const Proxy& proxy) {
      if (accept(proxy)) gathered.push_back(&proxy);
    });
  }

  /// The same as `Cast`, among gathered proxies alone: several casts in one place share one search of the
  /// tree. What was gathered must take in the whole course.
  std::optional<Found> CastAmong(std::span<const Proxy* const> gathered, Course course, float radius) const;

 private:
  /// Moves the nearest impact nearer, if the course meets one of the proxy's pieces before it.
  static void CastAt(const Proxy& proxy, Course& course, float radius, std::optional<Found>& nearest);

  /// A course from its origin, made ready to be tried against many boxes: it divides once, not at each box.
  struct Probe {
    Probe(const btVector3& origin, const btVector3& direction, float radius);
    /// Whether it passes through the box, grown by its radius, within that reach.
    bool Crosses(const Volume& volume, float reach) const;

    btVector3 origin;
    btVector3 inverse;  // of the direction; 0 along an axis that it does not move along
    float margin;
  };

  /// The trees that hold the proxies. A box in a tree takes in all below it, so what spans much of the world
  /// would widen every box above it, and what is entered after it, or moved, would be drawn in under it.
  /// Such proxies have a tree of their own, and so does what has moved, so that the tree of what stands
  /// still stays as it was balanced.
  enum Kept { vast, still, moving };
  std::array<btDbvt, 3> trees;
  std::array<int, 3> enteredSinceBalance{};
};

}  // namespace engine
