#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/shared.h"
#include "engine/core/string_map.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"

namespace engine {

/// The components that models and screens can name: `<light range="4"/>` gives its object a `Light`.
/// They are added once the whole tree stands, so they may look for named children.
class ComponentKinds : public Shared<ComponentKinds> {
 public:
  using Reader = std::function<void(Object&, const DataNode&)>;

  /// For a component that is made from `(Object&, const DataNode&)`, or from its object alone.
  template <class T>
  void Define(std::string kind) {
    Define(std::move(kind), [](Object& object, [[maybe_unused]] const DataNode& node) {
      if constexpr (std::is_constructible_v<T, Object&, const DataNode&>) {
        object.Add<T>(node);
      } else {
        object.Add<T>();
      }
    });
  }
  void Define(std::string kind, Reader reader) {
    readers.insert_or_assign(std::move(kind), std::move(reader));
  }

  bool Has(std::string_view kind) const { return readers.contains(kind); }

  void AddTo(Object& object, const DataNode& node) const {
    const auto reader = readers.find(node.kind);
    if (reader == readers.end()) node.Fail("<" + node.kind + "> means nothing here");
    reader->second(object, node);
    node.RejectUnread();
  }

 private:
  StringMap<Reader> readers;
};

}  // namespace engine
