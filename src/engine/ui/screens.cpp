/*
 * Loads the theme, the screens and their shared pieces once, and makes templates of the screens on
 * demand. Get expands the pieces in a screen's tree and wraps the result with TemplateOf; Build
 * then runs for each copy, not before, so many mistakes in a screen show up only at its first
 * copy. Elements are built from the outside in and controls from the inside out, and other
 * components wait until the whole tree stands.
 */
#include "engine/ui/screens.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/data_files.h"
#include "engine/scene/component_kinds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/controls/scratch.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using Maker = void (*)(Object&, const DataNode&);

// Binds the extra arguments at compile time, so that makers of every kind fit the one signature in
// the tables: the "row" entry adds an Element from the node and Flow::row.
template <class T, auto... more>
void Make(Object& object, const DataNode& node) {
  object.Add<T>(node, more...);
}

Template TemplateOf(const DataNode& root);

void MakeRowTemplate(Object& object, const DataNode& node) {
  if (node.children.size() != 1) node.Fail("a <template> must hold exactly one element");
  object.Add<RowTemplate>(TemplateOf(node.children.front()));
}

constexpr Named<Maker> kElements[] = {
    {"stack", Make<Element, Flow::stack>},
    {"row", Make<Element, Flow::row>},
    {"column", Make<Element, Flow::column>},
    {"grid", Make<Element, Flow::grid>},
    {"spacer", Make<Element, Flow::stack>},
    {"text", Make<Text>},
    {"icon", Make<Icon>},
    {"image", Make<Image>},
    {"canvas", Make<Canvas>},
    {"template", MakeRowTemplate},
};

constexpr Named<Maker> kControls[] = {
    {"button", Make<Button>},     {"toggle", Make<Toggle>},     {"slider", Make<Slider>},
    {"field", Make<Field>},       {"scroll", Make<ScrollView>}, {"progress", Make<Progress>},
    {"dropdown", Make<Dropdown>}, {"scratch", Make<Scratch>},
};

// Null means that the node is no element. The callers use this to tell child elements from
// components.
Maker MakerOf(const DataNode& node) {
  const auto element = std::ranges::find(kElements, node.kind, &Named<Maker>::name);
  return element == std::end(kElements) ? nullptr : element->value;
}

/// The components that wait until the whole tree stands, the innermost first.
using Waiting = std::vector<std::pair<Object*, const DataNode*>>;

void Build(Object& object, const DataNode& node, Waiting& waiting);

void BuildChildren(Object& object, const DataNode& node, Waiting& waiting) {
  for (const DataNode& child : node.children) {
    if (!MakerOf(child)) continue;
    Object& made = object.AddChild(child.Text("id", ""), false);
    // Read before Build, which ends by refusing attributes that nobody has read.
    const bool isHidden = child.Get("hidden", false);
    Build(made, child, waiting);
    made.SetActive(!isHidden);
  }
  // The options of a dropdown are no components, so they are not put on the waiting list. The list
  // is filled after the children are built, which puts their components ahead of this object's.
  const bool hasOptions = node.Text("control", "") == "dropdown";
  for (const DataNode& child : node.children) {
    if (!MakerOf(child) && !(hasOptions && child.kind == "option")) waiting.emplace_back(&object, &child);
  }
}

void Build(Object& object, const DataNode& node, Waiting& waiting) {
  const Maker make = MakerOf(node);
  if (!make) node.Fail(fmt::format("<{}> is neither an element nor a piece", node.kind));
  if (!node.content.empty() && node.kind != "text") node.Fail("words belong in a <text> or a label");
  make(object, node);
  // The child of a <template> is a pattern for later rows, so it is not built in place.
  if (node.kind != "template") BuildChildren(object, node, waiting);
  // The control comes after the children, so it can find them when it is made.
  if (node.Has("control")) node.Choice("control", kControls)(object, node);
  // Must stay last, since an attribute read after it would already have been refused.
  node.RejectUnreadAttributes();
}

Template TemplateOf(const DataNode& root) {
  if (root.Has("hidden")) root.Fail("hidden", "cannot be on the root: whoever copies it shows or hides it");
  // Holds the root by reference, so the tree must stay in place for as long as the template may be
  // copied.
  return {root.Text("id", ""), [&root](Object& object) {
            Waiting waiting;
            Build(object, root, waiting);
            for (const auto& [owner, component] : waiting)
              ComponentKinds::Instance->AddTo(*owner, *component);
          }};
}

// Turns "data/screens/menu/main.xml" into "menu/main". It cuts by length and relies on the file
// having that folder and ending.
std::string PathOf(const DataNode& root) {
  constexpr std::string_view kFolder = "data/screens/", kEnding = ".xml";
  const std::string& file = *root.place.file;
  return file.substr(kFolder.size(), file.size() - kFolder.size() - kEnding.size());
}

}  // namespace

Screens::Screens() : theme(LoadData("theme.xml")) {
  pieces.staysOnRoot = [](const DataNode& child) { return !MakerOf(child); };
  for (DataNode& root : LoadDataFolder("screens")) {
    for (const DataNode& child : root.children) {
      if (root.kind == "pieces") child.ExpectKind("piece");
      // A piece may also stand in a screen's own file. It joins the same collection, and as
      // screens are expanded only on demand, the order of loading does not matter.
      if (child.kind == "piece") pieces.Define(child);
    }
    if (root.kind == "pieces") continue;
    // A piece left in the tree has no maker and would be taken for a component.
    std::erase_if(root.children, [](const DataNode& child) { return child.kind == "piece"; });
    // Taken before the root is moved from, as it reads the root's place.
    std::string path = PathOf(root);
    files.emplace(std::move(path), File{std::move(root)});
  }
}

Template Screens::Get(std::string_view path) {
  const auto found = files.find(path);
  if (found == files.end())
    throw DataError(fmt::format("data/screens/{}.xml: there is no such screen", path));
  File& file = found->second;
  // Expanded at the first request and kept, so later ones get the same template.
  if (!file.expanded) file.expanded = Get(file.source);
  return *file.expanded;
}

Template Screens::Get(const DataNode& screen) {
  // The expanded tree is stored because the template refers to it. Nothing is looked up by node
  // here, so a second call with the same screen expands and stores it again.
  return TemplateOf(expanded.emplace_back(pieces.Expand(screen)));
}

std::vector<std::string> Screens::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, file] : files) paths.push_back(path);
  return paths;
}

}  // namespace engine
