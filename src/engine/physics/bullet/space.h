#pragma once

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
  Bounds Extent() const { return tree.m_root ? FromBullet(tree.m_root->volume) : Bounds{}; }

  template <class Visit>
  void VisitProxies(const Volume& volume, const Visit& visit) const {
    VisitWithin<Proxy>(tree, volume, visit);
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
    VisitTree<Proxy>(
        tree.m_root, [&](const Volume& volume) { return inSpace.Crosses(volume, course.reach); },
        [&](const Proxy& proxy) {
          if (!accept(proxy)) return;
          const Probe inProxy(proxy.pose.invXform(course.origin), course.direction * proxy.pose.getBasis(),
                              radius);
          VisitTree<Convex>(
              proxy.compound->Tree().m_root,
              [&](const Volume& volume) { return inProxy.Crosses(volume, course.reach); },
              [&](const Convex& piece) {
                const std::optional<Impact> impact = CastAt({piece, proxy.pose}, course, radius);
                if (!impact) return;
                nearest = {&proxy, &piece, *impact};
                course.reach = impact->travel;
              });
        });
    return nearest;
  }

 private:
  /// A course from its origin, made ready to be tried against many boxes: it divides once, not at each box.
  struct Probe {
    Probe(const btVector3& origin, const btVector3& direction, float radius);
    /// Whether it passes through the box, grown by its radius, within that reach.
    bool Crosses(const Volume& volume, float reach) const;

    btVector3 origin;
    btVector3 inverse;  // of the direction; 0 along an axis that it does not move along
    float margin;
  };

  btDbvt tree;
  int enteredSinceBalance = 0;
};

}  // namespace engine
