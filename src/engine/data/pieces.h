#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/string_map.h"
#include "engine/data/data_node.h"
#include "engine/data/expression.h"

namespace engine {

/// The shared pieces of one kind of content, and the little language that puts them together.
///
///     <piece name="leg" height="0.7"> <box size="0.05 {height} 0.05"/> </piece>
///     <repeat over="-1 1" as="side"> <leg at="{side * 0.6} 0 0"/> </repeat>
///
/// A piece's attributes are its parameters, with their defaults. It is used by its name. The user's other
/// attributes go to the piece's root; the user's children go to its `<slot/>`, or else to the root's end.
/// `<repeat count="3">` counts `i` from 0, `<let x="..."/>` names values for the elements after it, and
/// an element with `if="expression"` is left out unless that holds.
class Pieces {
 public:
  /// With a wrapper, a piece's root is a new element of that kind around its children. Without one a
  /// piece has exactly one child, which is its root.
  explicit Pieces(std::string wrapper = {}) : wrapper(std::move(wrapper)) {}

  /// When a piece's uses are worked out: by `Expand`, or only when one is passed to `Open`.
  enum class Opening { atOnce, onRequest };

  void Define(DataNode piece, Opening opening = Opening::atOnce);
  const DataNode* Find(std::string_view name) const;

  /// The element with every piece, repeat and expression worked out.
  DataNode Expand(const DataNode& element) const;
  /// Works out a use that `Expand` has left standing.
  DataNode Open(DataNode use) const;

  /// Picks those of a user's children that go to the piece's root even when it has a slot.
  bool (*staysOnRoot)(const DataNode& child) = nullptr;

 private:
  struct Definition {
    DataNode piece;
    Opening opening;
  };

  struct Scope {
    Parameters parameters;
    std::vector<DataNode>* slotted = nullptr;  // the user's children, until a slot has taken them
    int depth = 0;
  };

  void ExpandChildren(const DataNode& parent, Scope& scope, std::vector<DataNode>& into) const;
  void ExpandElement(const DataNode& element, Scope& scope, std::vector<DataNode>& into) const;
  void Repeat(const DataNode& source, const DataNode& repeat, Scope& scope,
              std::vector<DataNode>& into) const;
  DataNode Use(const DataNode& piece, DataNode user, int depth) const;

  std::string wrapper;
  StringMap<Definition> pieces;
};

}  // namespace engine
