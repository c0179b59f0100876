#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace engine {

/// A description of an object, from which any number of copies are made: a model, a list's row, an item.
class Template {
 public:
  using Build = std::function<void(Object&)>;

  Template() = default;
  /// `build` gives a bare, inactive object its children and components.
  Template(std::string name, Build build) : name(std::move(name)), build(std::move(build)) {}

  /// The same, with a further step after this one's.
  Template Then(Build more) const {
    return {name, [first = build, more = std::move(more)](Object& copy) { first(copy), more(copy); }};
  }
  /// The same, with one more component on the copy.
  template <class T, class... Args>
  Template With(Args... args) const {
    return Then([args...](Object& copy) { copy.Add<T>(args...); });
  }

  /// The copy is whole, and in its place, before any of its components is created.
  Object& Copy(Object& parent) const;
  Object& Copy(Object& parent, const Pose& worldPose) const;
  Object& CopyHidden(Object& parent) const;

  /// Builds it onto an object that is already there, which keeps its name.
  void BuildOnto(Object& object) const { build(object); }

 private:
  std::string name;
  Build build;
};

}  // namespace engine
