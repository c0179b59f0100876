#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/data/data_node.h"
#include "engine/model/sides.h"
#include "engine/render/mesh.h"

namespace engine {

/// How a shape looks and collides: all that it takes over from the groups around it.
struct Finish {
  enum class Solidity { none, solid, unseen, trigger };
  enum class Fit { natural, box, sphere, capsule, hull, mesh };

  /// Takes on what the element says, and keeps the rest.
  void Read(const DataNode& node);
  /// The same for colour and pattern alone, from attributes whose names have a prefix.
  void ReadPaint(const DataNode& node, const std::string& prefix);

  bool IsSeen() const { return solidity == Solidity::none || solidity == Solidity::solid; }

  Color color;
  Pattern pattern = Pattern::none;
  Vec2 patternSize{1};
  float grain = 0;  // degrees
  float glow = 0;
  float nightGlow = 0;
  float gloss = 0;
  float shade = 1;  // of its lowest point
  std::optional<bool> smooth;
  ShapeSides hidden;

  Solidity solidity = Solidity::none;
  Fit fit = Fit::natural;
  std::string tag;
};

}  // namespace engine
