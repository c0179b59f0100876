#include "computer/desktop/header.h"

namespace computer {
namespace {

using engine::Rect;
using engine::Vec2;

/// Wider than the bar's buttons, which do not drag.
constexpr float kWidthInReach = 200;

}  // namespace

bool Header::OnDrag(const engine::Pointer& pointer) {
  const Rect area = headerTransform.Above()->Frame();
  const Rect bar = object.Require<engine::Element>().Frame();
  const Vec2 home = bar.position - headerTransform.Offset();

  const Vec2 least = area.position + Vec2(kWidthInReach - bar.size.x, 0);
  const Vec2 most = area.End() - Vec2(kWidthInReach, bar.size.y);
  headerTransform.SetOffset(glm::clamp(home + offsetAtDown + pointer.travel, least, most) - home);
  return true;
}

}  // namespace computer
