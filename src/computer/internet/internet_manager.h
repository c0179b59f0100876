#pragma once

#include "computer/internet/internet_setter.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace computer {

/// The connection of the home that the player is in, in Mbps. The download paces what comes from the web, and
/// the upload caps a stream.
class InternetManager : public engine::Component, public engine::Shared<InternetManager> {
 public:
  using Component::Component;

  /// A connection, with the boost on top while one is active.
  void SetSpeeds(Connection connection);

  void SaveSpeed() const;
  /// A speed below 1 is raised to the slowest connection.
  void LoadSpeed();

  float currentDownloadSpeed = kFirstHomeConnection.download;
  float currenUploadSpeed = kFirstHomeConnection.upload;
};

}  // namespace computer
