/*
 * Turns the animation files into clips and state machines that are found by name. Pieces are
 * worked out first, then all clips are built, and only then the machines, because each machine is
 * given the table of clips. A second clip or machine of the same name fails the load.
 */
#include "engine/animation/animations.h"

#include "engine/animation/animator.h"
#include "engine/data/data_files.h"
#include "engine/data/pieces.h"
#include "engine/scene/component_kinds.h"

namespace engine {
namespace {

/// What the files hold, with their pieces worked out.
std::vector<DataNode> Expanded(std::vector<DataNode> files) {
  const auto isPiece = [](const DataNode& node) { return node.kind == "piece"; };
  Pieces pieces;
  for (DataNode& file : files) {
    file.ExpectKind("animations");
    for (const DataNode& node : file.children) {
      // Pieces of all files are defined before any file is expanded, so the order of the files
      // does not matter.
      if (isPiece(node)) pieces.Define(node);
    }
    // A definition left here would reach the constructor as a node that is neither clip nor
    // machine.
    std::erase_if(file.children, isPiece);
  }
  std::vector<DataNode> nodes;
  for (const DataNode& file : files) {
    for (DataNode& node : pieces.Expand(file).children) nodes.push_back(std::move(node));
  }
  return nodes;
}

}  // namespace

Animations::Animations() : Animations(LoadDataFolder("animations")) {}

Animations::Animations(std::vector<DataNode> files) {
  const std::vector<DataNode> nodes = Expanded(std::move(files));
  for (const DataNode& node : nodes) {
    if (node.kind == "clip" && !clips.try_emplace(node.Text("name"), node).second)
      node.Fail("name", "is taken");
  }
  for (const DataNode& node : nodes) {
    if (node.kind != "clip") {
      node.ExpectKind("machine");
      if (!machines.try_emplace(node.Text("name"), node, clips).second) node.Fail("name", "is taken");
    }
    // Comes last, once the clip or machine has read what it knows.
    node.RejectUnread();
  }
}

const StateMachine* Animations::FindMachine(std::string_view name) const {
  const auto machine = machines.find(name);
  return machine == machines.end() ? nullptr : &machine->second;
}

void DefineAnimationKinds(ComponentKinds& kinds) { kinds.Define<Animator>("animator"); }

}  // namespace engine
