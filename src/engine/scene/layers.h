#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/data/data_node.h"

namespace engine {

/// A kind of object, which decides what it collides with and which rays and cameras see it.
struct Layer {
  static Layer Named(std::string_view name);
  std::string_view Name() const;
  bool operator==(const Layer&) const = default;

  int index = 0;
};

struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);
  static LayerMask AllBut(std::initializer_list<std::string_view> names) { return {~Of(names).bits}; }
  /// Reads an attribute that lists layers' names.
  static LayerMask Read(const DataNode& node, std::string_view attribute, LayerMask fallback);

  bool Has(Layer layer) const { return bits >> layer.index & 1; }

  std::uint32_t bits = 0;
};

/// The layers' names, and which of them collide. The first is the one that objects start on.
class Layers : public Shared<Layers> {
 public:
  /// Reads `<layer name="Ghost" passes="Default Ghost"/>` children. Passing is mutual.
  explicit Layers(const DataNode& layers);

  std::optional<Layer> Find(std::string_view name) const;
  std::string_view NameOf(Layer layer) const { return names[layer.index]; }
  LayerMask CollidingWith(Layer layer) const { return colliding[layer.index]; }

 private:
  std::vector<std::string> names;
  std::vector<LayerMask> colliding;
};

}  // namespace engine
