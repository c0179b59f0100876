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
    const auto crossedBy = [&](const btVector3& origin, const btVector3& direction) {
      return [&course, radius, origin, direction](const Volume& volume) {
        return Crosses({origin, direction, course.reach}, radius, volume);
      };
    };
    VisitTree<Proxy>(tree.m_root, crossedBy(course.origin, course.direction), [&](const Proxy& proxy) {
      if (!accept(proxy)) return;
      const auto test =
          crossedBy(proxy.pose.invXform(course.origin), course.direction * proxy.pose.getBasis());
      VisitTree<Convex>(proxy.compound->Tree().m_root, test, [&](const Convex& piece) {
        const std::optional<Impact> impact = CastAt({piece, proxy.pose}, course, radius);
        if (!impact) return;
        nearest = {&proxy, &piece, *impact};
        course.reach = impact->travel;
      });
    });
    return nearest;
  }

 private:
  static bool Crosses(const Course& course, float radius, const Volume& volume);

  btDbvt tree;
  int enteredSinceBalance = 0;
};

}  // namespace engine
