#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/text/translation.h"

namespace player {

/// Somewhere to go in town. Its object stands on the ground where a visitor would, facing what is there.
/// In data: `<place kind="pharmacy" title="Pharmacy"/>`. Each kind has a marker in `tuning/map.xml`.
class Place : public engine::Component {
 public:
  Place(engine::Object& object, const engine::DataNode& node)
      : Component(object), kind(node.Text("kind")), title(engine::Tr(node.Text("title"))) {}

  const std::string kind;
  const std::string title;
};

}  // namespace player
