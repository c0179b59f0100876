#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace computer {

/// A home's basic connection, in Mbps.
struct Connection {
  float download = 0;
  float upload = 0;
};

/// The first home's, which a new game starts with.
inline constexpr Connection kFirstHomeConnection{8, 1.5f};

/// On a home's entrance: walking in gives its basic connection, unless a package is held.
class InternetSetter : public engine::Component, public engine::ContactListener {
 public:
  InternetSetter(engine::Object& object, int homeNumber);

  /// Puts one on each entrance of the town's homes.
  static void AddToHomes(engine::Object& town);

  /// The player walks in.
  void Entered();

  const int homeNumber;
  const Connection setConnection;

 private:
  void OnTriggerEnter(engine::Object& other) override;
};

}  // namespace computer
