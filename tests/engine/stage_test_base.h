#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/data/data_files.h"
#include "engine/data/palette.h"
#include "engine/scene/component_kinds.h"
#include "engine/scene/stage.h"

namespace engine {

inline constexpr float kTestFrame = 1.0f / 60;

/// An empty stage with a few layers, which a test steps at 60 frames to the second.
class StageTestBase : public testing::Test {
 protected:
  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) stage.RunFrame(kTestFrame);
  }
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kTestFrame))); }
  Object& NewObject(std::string name = "Object") { return stage.Root().AddChild(std::move(name)); }

  Random random{1};
  Palette palette{LoadData("palette.xml")};
  Layers layers{ParseXml(R"(<layers>
    <layer name="Default"/> <layer name="Other"/> <layer name="Ghost" passes="Default Other Ghost"/>
    <layer name="Limbs" passes="Limbs"/>
  </layers>)")};
  ComponentKinds componentKinds;
  Stage stage;
};

/// The message with which some content is refused, or nothing when it loads.
template <class Load>
std::string DataErrorOf(Load load) {
  try {
    load();
  } catch (const DataError& error) {
    return error.what();
  }
  return {};
}

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace engine
