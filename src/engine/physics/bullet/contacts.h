#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/bullet/dynamics.h"

namespace engine {

/// Keeps track of who touches whom, and tells the `ContactListener`s. Only what moved is looked at again.
class Contacts {
 public:
  Contacts(const Space& space, Dynamics& dynamics);

  /// Has the proxy looked at by the next `Examine`.
  void Mark(Proxy& proxy);
  void Examine();
  /// Ends the contacts that its layer, its place in the tree or the loss of its body now rule out.
  void EndRuledOut(Proxy& proxy);
  void Remove(Proxy& proxy);
  /// Tells of what began and ended since the last call. Listeners run nowhere else, so they may do anything.
  void Announce();

 private:
  struct News {
    Ref<Object> first;
    Ref<Object> second;
    void (ContactListener::*hear)(Object&);
    Vec3 point;  // where a beginning met
  };

  void Examine(Proxy& proxy);
  void Begin(Proxy& proxy, Proxy& other, Vec3 point);
  void End(Proxy& proxy, Proxy& other);
  template <class Test>
  void EndWhere(Proxy& proxy, const Test& test);
  void Count(const Proxy& proxy, const Proxy& other, int change, Vec3 point = {});

  const Space& space;
  Dynamics& dynamics;
  std::vector<Proxy*> unexamined;
  // An object may have several colliders, but listeners hear of objects. The flag tells triggers from solids.
  using ObjectPair = std::tuple<const Object*, const Object*, bool>;
  struct Touches {
    ObjectPair objects;
    int count = 0;
  };
  std::vector<Touches>
      touchesOfObjects;  // in the order of their pairs, and keeping its room as they come and go
  std::vector<News> news;
  bool isAnnouncing = false;
};

}  // namespace engine
