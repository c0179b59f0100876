/*
 * Gives tests a stage with an offscreen window, and a matcher that compares colours within a
 * tolerance, opacity included.
 */
#pragma once

#include "engine/render/display.h"
#include "engine/render/window.h"
#include "tests/engine/stage_test_base.h"

namespace engine {

/// A stage with a window that needs no display.
class WindowTestBase : public StageTestBase {
 protected:
  explicit WindowTestBase(glm::ivec2 size = {320, 180}) : display(size) {}

  Display display;
  Window window{"Test", Window::Kind::offscreen};
};

MATCHER_P2(IsColor, expected, tolerance, "") {
  const Vec4 error =
      glm::abs(Vec4(arg.r, arg.g, arg.b, arg.a) - Vec4(expected.r, expected.g, expected.b, expected.a));
  *result_listener << "which is " << arg.r << " " << arg.g << " " << arg.b << " " << arg.a;
  // The worst of the four channels decides, so a tolerance of 0.01 holds for each one.
  return glm::max(glm::max(error.r, error.g), glm::max(error.b, error.a)) <= tolerance;
}

}  // namespace engine
