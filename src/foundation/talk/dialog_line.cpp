/*
 * Builds a character's conversation from data as a graph of nodes joined by pointers, and checks
 * its ids, links and answer counts while it is built.
 */
#include "foundation/talk/dialog_line.h"

#include <fmt/core.h>

namespace foundation {

using engine::DataNode;

DialogLine::DialogLine(engine::Object& object, const DataNode& dialog)
    : Component(object), npcName(dialog.Text("speaker")) {
  // Every id is registered before any answer is read, so an answer can lead to a later node or
  // back to an earlier one.
  for (const DataNode& node : dialog.children) {
    node.ExpectKind("node");
    if (!nodes.try_emplace(node.Text("id")).second) node.Fail("id", "is taken");
    if (node.children.empty() || node.children.size() > DialogScriptable::kMostAnswers) {
      node.Fail(fmt::format("needs from 1 to {} answers", DialogScriptable::kMostAnswers));
    }
  }
  for (const DataNode& node : dialog.children) {
    for (const DataNode& answer : node.children) nodes[node.Text("id")].answers.push_back(ReadAnswer(answer));
  }
  playerDialog = &NodeNamedBy(dialog, "start");
  dialog.RejectUnread();
}

DialogScriptable::Answer DialogLine::ReadAnswer(const DataNode& answer) const {
  if (answer.kind == "enddialog") return {answer.Text("caption"), "", "", nullptr};
  answer.ExpectKind("answer");
  return {answer.Text("caption"), answer.Text("text"), answer.content, &NodeNamedBy(answer, "next")};
}

const DialogScriptable& DialogLine::NodeNamedBy(const DataNode& node, std::string_view attribute) const {
  const auto found = nodes.find(node.Text(attribute));
  // Relies on Fail not returning, since found is dereferenced next.
  if (found == nodes.end()) node.Fail(attribute, "names no node");
  return found->second;
}

}  // namespace foundation
