/*
 * Drags the bar's parent element by the pointer's whole travel since it went down, within the
 * frame of the element above.
 */
#include "computer/desktop/header.h"

namespace computer {

using engine::Rect;
using engine::Vec2;

bool Header::OnDrag(const engine::Pointer& pointer) {
  const Rect area = headerTransform.Above()->Frame();
  const Rect kept = keepWhole ? headerTransform.Frame() : object.Require<engine::Element>().Frame();
  // Where the kept part lies at offset zero, which turns limits on its position into limits on the
  // offset.
  const Vec2 home = kept.position - headerTransform.Offset();

  const Vec2 least = area.position;
  // A part larger than the area is held at the area's start, as `most` may not fall below `least`.
  const Vec2 most = glm::max(least, area.End() - kept.size);
  headerTransform.SetOffset(glm::clamp(home + offsetAtDown + pointer.travel, least, most) - home);
  return true;
}

}  // namespace computer
