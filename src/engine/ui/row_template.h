#pragma once

#include <utility>
#include <vector>

#include "engine/scene/template.h"

namespace engine {

/// A `<template>` in a screen: the pattern for the rows of the list that it stands in.
class RowTemplate : public Component {
 public:
  RowTemplate(Object& object, Template pattern) : Component(object), pattern(std::move(pattern)) {}

  /// A new row at the end of the list.
  Object& Add() { return Keep(pattern.Copy(*object.Parent())); }
  /// The same with a component on it, which is there before the row is shown.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    Object& row = Keep(pattern.CopyHidden(*object.Parent()));
    T& component = row.Add<T>(std::forward<Args>(args)...);
    row.SetActive(true);
    return component;
  }

  /// Hides the rows that it has added at once, and destroys them.
  void Clear() {
    for (const Ref<Object>& row : std::exchange(rows, {})) {
      if (row) row->SetActive(false), row->Destroy();
    }
  }

  /// For copies that go elsewhere.
  const Template pattern;

 private:
  Object& Keep(Object& row) {
    std::erase(rows, Ref<Object>());
    return *rows.emplace_back(row);
  }

  std::vector<Ref<Object>> rows;
};

}  // namespace engine
