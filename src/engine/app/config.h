#pragma once

#include <string>

#include "engine/core/shared.h"

namespace engine {

class DataNode;

/// The settings of the outside services, from the file given by `--config`: see docs/config.example.xml.
/// While they are empty, nothing touches the network.
class Config : public Shared<Config> {
 public:
  struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    std::string native;
  };

  Config() = default;
  /// An empty path gives the defaults. Throws `DataError`.
  explicit Config(const std::string& path);

  std::string feedbackAddress;
  std::string feedbackField;
  std::string remoteConfigAddress;
  AdUnits adUnits;

 private:
  void ReadSection(const DataNode& section);
};

}  // namespace engine
