/*
 * Builds each copy while it is inactive, then places it if a pose is given, and activates it last,
 * once it is whole.
 */
#include "engine/scene/template.h"

namespace engine {

Object& Template::Copy(Object& parent) const {
  Object& copy = CopyHidden(parent);
  copy.SetActive(true);
  return copy;
}

Object& Template::Copy(Object& parent, const Pose& worldPose) const {
  Object& copy = CopyHidden(parent);
  copy.SetPose(worldPose);
  copy.SetActive(true);
  return copy;
}

Object& Template::CopyHidden(Object& parent) const {
  Object& copy = parent.AddChild(name, false);
  build(copy);
  return copy;
}

}  // namespace engine
