/*
 * Expands a tree of elements into a new one, leaving the source untouched. Results are appended to
 * a list, because one element may yield none, one or several. A Scope travels down the recursion
 * with the parameters, used as a stack, the user's children that wait for a slot, and the nesting
 * depth. A use is worked out in its user's scope first; Use then expands the piece's body in a
 * fresh scope and merges the two.
 */
#include "engine/data/pieces.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Limits how deep pieces may open within the bodies of other pieces. Level 33 fails, which stops a
// piece that contains itself.
constexpr int kDeepestNesting = 32;

/// Runs an evaluation, and gives its failure the place of the attribute.
template <class Evaluation>
auto Evaluated(const DataNode& element, std::string_view name, Evaluation evaluation) {
  try {
    return evaluation();
  } catch (const ExpressionError& error) {
    element.Fail(name, fmt::format("cannot be worked out: {}", error.what()));
  }
}

std::string ValueOf(const DataNode& element, const DataNode::Attribute& attribute,
                    const Parameters& parameters) {
  return Evaluated(element, attribute.name, [&] { return Interpolate(attribute.value, parameters); });
}

/// The element without its children, and with its expressions worked out.
DataNode Head(const DataNode& element, const Parameters& parameters) {
  DataNode head{.kind = element.kind, .place = element.place};
  head.content = Evaluated(element, "the text", [&] { return Interpolate(element.content, parameters); });
  head.attributes.reserve(element.attributes.size());
  for (const auto& attribute : element.attributes) {
    // ExpandElement has already decided on this one. If it were kept, it would remain as an
    // attribute that nothing reads.
    if (attribute.name == "if") continue;
    head.attributes.push_back({attribute.name, ValueOf(element, attribute, parameters), attribute.place});
  }
  return head;
}

void MoveAll(std::vector<DataNode>& from, std::vector<DataNode>& into) {
  std::ranges::move(from, std::back_inserter(into));
  // Moving leaves emptied nodes behind. With the list cleared, a second <slot>, or the end of Use,
  // finds nothing more to take.
  from.clear();
}

}  // namespace

void Pieces::Define(DataNode piece, Opening opening) {
  std::string name = piece.Text("name");
  if (const DataNode* earlier = Find(name))
    piece.Fail("name", fmt::format("is taken by {}", earlier->Where()));
  pieces.emplace(std::move(name), Definition{std::move(piece), opening});
}

const DataNode* Pieces::Find(std::string_view name) const {
  const auto piece = pieces.find(name);
  return piece == pieces.end() ? nullptr : &piece->second.piece;
}

DataNode Pieces::Expand(const DataNode& element) const {
  Scope scope;
  std::vector<DataNode> expanded;
  ExpandElement(element, scope, expanded);
  if (expanded.size() != 1) element.Fail("this must come out as exactly one element");
  return std::move(expanded.front());
}

DataNode Pieces::Open(DataNode use) const {
  // Use tells parameters from other attributes by the read mark. A mark left by earlier reading
  // would keep an attribute from reaching the root.
  for (const auto& attribute : use.attributes) attribute.wasRead = false;
  const DataNode& piece = *Find(use.kind);
  return Use(piece, std::move(use), 1);
}

void Pieces::ExpandChildren(const DataNode& parent, Scope& scope, std::vector<DataNode>& into) const {
  const std::size_t outerCount = scope.parameters.size();
  for (const DataNode& child : parent.children) ExpandElement(child, scope, into);
  // Drops the <let> values made among these children, so they end with their parent.
  scope.parameters.resize(outerCount);
}

void Pieces::ExpandElement(const DataNode& element, Scope& scope, std::vector<DataNode>& into) const {
  if (element.Has("if") &&
      !Evaluated(element, "if", [&] { return Holds(element.Text("if"), scope.parameters); })) {
    return;
  }
  if (element.kind == "let") {
    for (const auto& value : element.attributes) {
      scope.parameters.emplace_back(value.name, ValueOf(element, value, scope.parameters));
    }
    return;
  }
  if (element.kind == "slot") {
    if (!scope.slotted) element.Fail("a <slot> belongs in a piece");
    return MoveAll(*scope.slotted, into);
  }

  DataNode node = Head(element, scope.parameters);
  // Repeat also gets the source element, because its children must be worked out anew in each
  // round.
  if (node.kind == "repeat") return Repeat(element, node, scope, into);
  // The children are worked out in the user's scope, so names in them mean what they mean where
  // they were written, not what they mean inside the piece.
  ExpandChildren(element, scope, node.children);
  const auto known = pieces.find(node.kind);
  const bool opens = known != pieces.end() && known->second.opening == Opening::atOnce;
  into.push_back(opens ? Use(known->second.piece, std::move(node), scope.depth + 1) : std::move(node));
}

void Pieces::Repeat(const DataNode& source, const DataNode& repeat, Scope& scope,
                    std::vector<DataNode>& into) const {
  const std::string name = repeat.Text("as", "i");
  auto values = repeat.Get<std::vector<std::string>>("over", {});
  if (!repeat.Has("over")) {
    for (int i = 0, count = repeat.Get<int>("count"); i < count; ++i) values.push_back(std::to_string(i));
  }
  // When "over" is given, "count" has not been read, so an element with both fails here.
  repeat.RejectUnreadAttributes();
  for (std::string& value : values) {
    scope.parameters.emplace_back(name, std::move(value));
    ExpandChildren(source, scope, into);
    scope.parameters.pop_back();
  }
}

DataNode Pieces::Use(const DataNode& piece, DataNode user, int depth) const {
  if (depth > kDeepestNesting) user.Fail(fmt::format("<{}> uses itself", user.kind));

  std::vector<DataNode> slotted, kept;
  for (DataNode& child : user.children) {
    (staysOnRoot && staysOnRoot(child) ? kept : slotted).push_back(std::move(child));
  }
  Scope scope{.slotted = &slotted, .depth = depth};
  for (const auto& parameter : piece.attributes) {
    if (parameter.name == "name") continue;
    // Text sets the read mark that the merge below relies on. A default sees the parameters before
    // it: with height="0.7" half="{height / 2}" in the piece, a use with height="1" gets a half of
    // 0.5.
    scope.parameters.emplace_back(parameter.name, user.Has(parameter.name)
                                                      ? user.Text(parameter.name)
                                                      : ValueOf(piece, parameter, scope.parameters));
  }

  DataNode root{.kind = wrapper, .place = user.place};
  ExpandChildren(piece, scope, root.children);
  if (wrapper.empty()) {
    if (root.children.size() != 1) piece.Fail("a piece must hold exactly one element");
    // The temporary is needed because the child lies within root's own list, which the assignment
    // replaces.
    root = DataNode(std::move(root.children.front()));
  }
  for (auto& attribute : user.attributes) {
    // Unread means that it was no parameter. Set lets the user's value win over the piece's own.
    if (!attribute.wasRead) root.Set(std::move(attribute));
  }
  if (!user.content.empty()) root.content = std::move(user.content);
  MoveAll(slotted, root.children);
  MoveAll(kept, root.children);
  return root;
}

}  // namespace engine
