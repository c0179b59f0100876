/*
 * Reads the layers from data, finds them by name and works out which collide. A layer is its place
 * in `names`, and a mask holds one bit for each, so the fourth layer is bit 3.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

// One for each bit of `LayerMask::bits`.
constexpr std::size_t kMostLayers = 32;

}  // namespace

Layer Layer::Named(std::string_view name) {
  if (const auto layer = Layers::Instance->Find(name)) return *layer;
  Panic(fmt::format("there is no layer '{}'", name));
}

std::string_view Layer::Name() const { return Layers::Instance->NameOf(*this); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask.bits |= 1u << Layer::Named(name).index;
  return mask;
}

LayerMask LayerMask::Read(const DataNode& node, std::string_view attribute, LayerMask fallback) {
  if (!node.Has(attribute)) return fallback;
  LayerMask mask;
  for (const std::string& name : node.Get<std::vector<std::string>>(attribute)) {
    // Checked before Of, whose panic could not tell which node and attribute hold the wrong name.
    if (!Layers::Instance->Find(name))
      node.Fail(attribute, fmt::format("names '{}', which is no layer", name));
    mask.bits |= Of({name}).bits;
  }
  return mask;
}

Layers::Layers(const DataNode& layers) {
  for (const DataNode& layer : layers.children) {
    layer.ExpectKind("layer");
    if (Find(layer.Text("name"))) layer.Fail("name", "is taken");
    names.push_back(layer.Text("name"));
  }
  if (names.empty() || names.size() > kMostLayers) layers.Fail("there must be from 1 to 32 layers");

  colliding.assign(names.size(), LayerMask::All());
  // Read looks names up, so this waits until all are gathered, and a layer can pass one listed
  // after it.
  for (int first = 0; first < std::ssize(names); ++first) {
    const LayerMask passed = LayerMask::Read(layers.children[first], "passes", {});
    colliding[first].bits &= ~passed.bits;
    for (int second = 0; second < std::ssize(names); ++second) {
      // Makes passing mutual when only one side names the other: if layer 0 passes layer 2, mask 0
      // loses bit 2 above and mask 2 loses bit 0 here.
      if (passed.Has({second})) colliding[second].bits &= ~(1u << first);
    }
  }
  layers.RejectUnread();
}

std::optional<Layer> Layers::Find(std::string_view name) const {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return Layer{static_cast<int>(found - names.begin())};
}

}  // namespace engine
