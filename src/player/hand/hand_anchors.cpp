/*
 * Reads the anchors once, when constructed, into a map by item group, and then poses each held
 * object by its model's bounds. Errors in the file are reported at construction, but a group
 * without an anchor shows only when such an item is attached.
 */
#include "player/hand/hand_anchors.h"

#include <fmt/core.h>

#include "engine/data/data_files.h"
#include "engine/model/models.h"

namespace player {
namespace {

using engine::Vec3;

constexpr std::string_view kFile = "tuning/hand_anchors.xml";

}  // namespace

HandAnchors::HandAnchors(engine::Object& cam) : cam(cam) {
  const engine::DataNode file = engine::LoadData(kFile);
  for (const engine::DataNode& node : file.children) {
    node.ExpectKind("anchor");
    // Turned about its own upright first, so that the tilt is always toward the player.
    const engine::Quat rotation =
        engine::Euler({-node.Get<float>("tilt"), 0, 0}) * engine::Euler({0, node.Get<float>("turn"), 0});
    const Anchor anchor{{node.Get<Vec3>("at"), rotation}, node.Get<float>("span")};
    for (const std::string& group : node.Get<std::vector<std::string>>("groups")) {
      // emplace keeps the first entry, so its result reveals a group that is listed twice.
      if (!anchors.emplace(group, anchor).second) node.Fail("groups", "repeats " + group);
    }
  }
  file.RejectUnread();
}

const HandAnchors::Anchor& HandAnchors::AnchorOf(const Item& item) const {
  const auto anchor = anchors.find(item.message == "smallshelf" ? item.message : item.itemGroup);
  if (anchor == anchors.end())
    throw engine::DataError(fmt::format("{}: no anchor holds {}", kFile, item.itemName));
  return anchor->second;
}

void HandAnchors::Attach(Parts& part) const {
  const auto& [pose, span] = AnchorOf(part.item);
  const engine::Bounds bounds = BoundsOf(part.item);
  // Only shrinks, never enlarges: a span of 0.5 scales a diagonal of 2 to 0.25 and leaves one of
  // 0.4 alone.
  const float scale = std::min(1.0f, span / glm::length(bounds.Size()));
  part.object.AttachTo(cam);
  part.object.SetLocalScale(Vec3(scale));
  // The anchor is for the middle, so the scaled and turned centre is taken off to find the origin.
  part.object.SetLocalPose({pose.position - pose.rotation * bounds.Center() * scale, pose.rotation});
}

engine::Bounds BoundsOf(const Item& item) { return engine::Models::Instance->BoundsOf(item.model); }

}  // namespace player
