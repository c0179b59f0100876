/*
 * Compiles a tree of data nodes into a blueprint of meshes, colliders, components and child
 * objects. Each node is either merged into the current object, with its shapes going to the mesher
 * and the collider lists, or given a compiler of its own whose blueprint becomes a child. A
 * context is handed down by value with the matrix, the finish and whether the node was moved or
 * comes from a merged model, so siblings do not affect each other. Settings are read first, then
 * the content, and taking the blueprint comes last, as it empties the compiler.
 */
#include "engine/model/model_compiler.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/model/collider_fit.h"
#include "engine/model/forms.h"
#include "engine/model/model_library.h"
#include "engine/model/placement.h"
#include "engine/model/shapes.h"
#include "engine/model/wall_plan.h"
#include "engine/scene/component_kinds.h"

namespace engine {
namespace {

constexpr std::string_view kStructure[] = {"group",  "object", "wall", "opening", "contact-shade",
                                           "repeat", "let",    "slot", "model",   "piece"};
/// Whatever has one of these is an object of its own.
constexpr std::string_view kObjectMarks[] = {"name", "hidden", "layer", "range", "shadow", "detail"};
/// With the marks, all in which the copies of a model can differ and still share their meshes.
constexpr std::string_view kCopyAttributes[] = {"at", "on", "turn", "scale", "mirror", "tag"};

bool Lists(std::span<const std::string_view> words, std::string_view word) {
  return std::ranges::find(words, word) != words.end();
}

// An attribute that the definition has as well is a value for the model to use, so on a use it
// neither marks an object nor sets a copy apart. "name" never counts as one.
bool IsParameter(const DataNode& definition, std::string_view name) {
  return name != "name" && definition.Has(name);
}

bool HasSlot(const DataNode& node) {
  return node.kind == "slot" || std::ranges::any_of(node.children, HasSlot);
}

/// A component with a place of its own goes on an object of its own.
bool HasOwnPlace(const DataNode& component) { return component.Has("at") || component.Has("turn"); }

// Such a component attaches to the object around it, so it matters which object that is.
bool IsOwnComponent(const DataNode& node) {
  return ComponentKinds::Instance->Has(node.kind) && !HasOwnPlace(node);
}

bool HoldsComponent(const DataNode& node) { return std::ranges::any_of(node.children, IsOwnComponent); }

// Empties the list it is given. No pieces give a null pointer, not an empty list.
ColliderPieces Share(std::vector<ColliderPiece>& pieces) {
  return pieces.empty() ? nullptr : std::make_shared<const std::vector<ColliderPiece>>(std::move(pieces));
}

}  // namespace

Blueprint ModelCompiler::CompileRoot(ModelLibrary& library, const DataNode& root, bool isMirrored) {
  ModelCompiler compiler(library);
  compiler.ReadSettings(root);
  compiler.blueprint.pictureTurn = root.Get("picture-turn", Vec3(0));
  Finish finish;
  finish.Read(root);
  // ReadSettings has put the tag on the blueprint, so the shapes inside do not inherit it.
  finish.tag.clear();
  for (const Mat4& matrix : ReadPlacements(root, isMirrored ? FlipX() : Mat4(1)))
    compiler.AddContent(root, {matrix, finish});
  return compiler.TakeBlueprint();
}

bool ModelCompiler::IsBuiltIn(std::string_view kind) {
  return ShapeKind::Find(kind) || Lists(kStructure, kind);
}

void ModelCompiler::Add(const DataNode& node, const Context& context) {
  // The shade belongs to the whole object, so a model merged into it cannot switch it on.
  if (node.kind == "contact-shade") {
    blueprint.hasContactShade |= !context.isMerged;
    return node.RejectUnread();
  }
  if (!IsBuiltIn(node.kind))
    return library.FindModel(node.kind) ? AddModel(node, context) : AddComponent(node, context);

  const bool isMarked = std::ranges::any_of(kObjectMarks, [&](auto mark) { return node.Has(mark); });
  // A component needs an object to sit on, so a node that directly holds one becomes an object.
  // Only a group without a placement passes it on to the object around.
  if (node.kind == "object" || isMarked || (HoldsComponent(node) && (node.kind != "group" || IsPlaced(node))))
    return AddObject(node, context);

  Context inner = context;
  inner.finish.Read(node);
  // Stays true all the way down: one moved ancestor is enough to part a component from the
  // object's origin.
  inner.isMoved = context.isMoved || IsPlaced(node);
  for (const Mat4& matrix : ReadPlacements(node, context.matrix)) {
    inner.matrix = matrix;
    AddContent(node, inner);
  }
}

void ModelCompiler::AddChildren(const DataNode& node, const Context& context) {
  for (const DataNode& child : node.children) Add(child, context);
}

// Expects the node's own placement and finish to be in the context already. A structure node that
// only has meaning inside another one, such as an opening outside a wall, ends in the failure
// below.
void ModelCompiler::AddContent(const DataNode& node, Context context) {
  if (const ShapeKind* kind = ShapeKind::Find(node.kind)) {
    AddShape(node, *kind, std::move(context));
  } else if (node.kind == "wall") {
    AddWall(node, std::move(context));
  } else if (node.kind == "group" || node.kind == "object") {
    AddChildren(node, context);
  } else {
    node.Fail(
        fmt::format("<{}> {}", node.kind, IsBuiltIn(node.kind) ? "does not belong here" : "is no model"));
  }
  if (!node.content.empty()) node.Fail(fmt::format("the text '{}' means nothing here", node.content));
  // Comes last because the readers above have to ask for their attributes first.
  node.RejectUnreadAttributes();
}

void ModelCompiler::AddShape(const DataNode& node, const ShapeKind& kind, Context context) {
  Polyhedron form = kind.read(node, 1);
  // Lifts the shape by its lowest point: a box of height 2 about its origin has its minimum at -1
  // and moves up by 1. The children are added with the same matrix and rise with it.
  if (node.Has("on") && !form.points.empty()) context.matrix *= Moved({0, -form.GetBounds().min.y, 0});
  if (!kind.isLettering) {
    std::vector<Polyhedron> simpler;
    // Reading a shape again costs time, so it is done only where fewer sides make a difference and
    // the mesher still wants the result.
    if (kind.isRound && context.finish.IsSeen() && mesher.MakesSimpler()) {
      for (const float share : Mesher::kSideShares) simpler.push_back(kind.read(node, share));
    }
    AddForm(form, context.matrix, context.finish, simpler);
  } else if (context.finish.IsSeen()) {
    // In a mirrored object words would read backward, so they are mirrored once more along their
    // own line. A line along X gives (-1, 1, 1), which leaves height and depth alone. Lettering
    // gets no collider.
    const Vec3 line = ReadFacing(node, kForward) * kRight;
    const Vec3 unmirror = Placement(context.matrix).isMirrored ? 1.0f - 2.0f * line * line : Vec3(1);
    mesher.Add(form, context.matrix * ComposeMatrix({}, {}, unmirror), context.finish);
  }
  AddChildren(node, context);
}

void ModelCompiler::AddForm(const Polyhedron& form, const Mat4& matrix, const Finish& finish,
                            std::span<const Polyhedron> simpler) {
  // Seen and solid are separate: an unseen finish can still give a collider.
  if (finish.IsSeen()) mesher.Add(form, matrix, finish, simpler);
  if (finish.solidity == Finish::Solidity::none) return;
  FitCollider(form, matrix, finish, finish.solidity == Finish::Solidity::trigger ? triggers : solids);
}

// Adds the same form twice with opposite sides hidden, so the back can have a paint of its own and
// the two never overlap. Only the first goes through AddForm, which gives the wall a single set of
// colliders.
void ModelCompiler::AddWall(const DataNode& node, Context context) {
  const WallPlan wall(node);
  const Polyhedron form = wall.Form();
  const Mat4 matrix = context.matrix * wall.placement;
  Finish outside = context.finish, inside = context.finish;
  outside.hidden |= kBackSide;
  inside.hidden |= ~kBackSide;
  inside.ReadPaint(node, "inside-");
  AddForm(form, matrix, outside);
  if (inside.IsSeen()) mesher.Add(form, matrix, inside);
  if (node.Has("skirting")) AddSkirting(wall, node.Get<Color>("skirting"), -1, matrix);
  if (node.Has("outside-skirting")) AddSkirting(wall, node.Get<Color>("outside-skirting"), 1, matrix);

  // Frames, panes and doors take nothing of the wall's brick or solidity.
  for (const WallPlan::Opening& opening : wall.openings)
    AddChildren(*opening.node, {matrix * Moved(opening.Foot()), {}, true, context.isMerged});
  for (const DataNode& child : node.children) {
    // A component right under the wall counts as unmoved and so stays on the wall's object,
    // although the matrix here includes the wall's placement. Anything else counts as moved.
    if (child.kind != "opening") Add(child, {matrix, {}, !IsOwnComponent(child), context.isMerged});
  }
}

void ModelCompiler::AddSkirting(const WallPlan& wall, Color color, float side, const Mat4& matrix) {
  // Boxes are built about the origin, so each board is moved to its center. They go straight to
  // the mesher and add nothing to the colliders.
  for (const Bounds& board : wall.Skirting(side))
    mesher.Add(BoxForm(board.Size(), 0), matrix * Moved(board.Center()), {.color = color});
}

void ModelCompiler::AddComponent(const DataNode& node, const Context& context) {
  if (!ComponentKinds::Instance->Has(node.kind))
    node.Fail(fmt::format("<{}> is no shape, piece, model or component", node.kind));
  // A component acts from its object's origin, so one that has been moved needs a child object
  // there.
  if (!context.isMoved && !HasOwnPlace(node)) return blueprint.components.push_back(node);

  const Placement placement(context.matrix *
                            ComposeMatrix(node.Get("at", Vec3(0)), Euler(node.Get("turn", Vec3(0)))));
  // Only the pose is passed on, so any scale around the component is dropped.
  blueprint.children.push_back({.name = node.kind, .pose = placement.pose, .components = {node}});
}

// Merges the model's shapes into this object where it can. A mark on the use, or a component
// directly in the use or the definition, calls for a separate object instead.
void ModelCompiler::AddModel(const DataNode& use, const Context& context) {
  const DataNode& definition = *library.FindModel(use.kind);
  const bool isMarked = std::ranges::any_of(
      kObjectMarks, [&](std::string_view mark) { return use.Has(mark) && !IsParameter(definition, mark); });
  if (isMarked || HoldsComponent(definition) || HoldsComponent(use)) return AddCopy(use, definition, context);

  // Lives until the method returns, so it also spans the models that are added from within this
  // one.
  const ModelLibrary::Nesting nesting(library, use);
  const DataNode group = library.Open(use);
  Context inner{.finish = context.finish, .isMoved = context.isMoved || IsPlaced(group), .isMerged = true};
  inner.finish.Read(group);
  for (const Mat4& matrix : ReadPlacements(group, context.matrix)) {
    inner.matrix = matrix;
    AddContent(group, inner);
  }
}

// Splits the use in two: what belongs to this copy, and what the shared model is compiled from. Of
// `at` and a color, `at` goes to the copy and the color to the model, so uses that differ only in
// place ask the library for the same thing. Children go to the model only if it has a slot for
// them.
void ModelCompiler::AddCopy(const DataNode& use, const DataNode& definition, const Context& context) {
  DataNode shared{.kind = use.kind, .content = use.content, .place = use.place}, own = shared;
  for (const DataNode::Attribute& attribute : use.attributes) {
    const bool isOwn = (Lists(kObjectMarks, attribute.name) || Lists(kCopyAttributes, attribute.name)) &&
                       !IsParameter(definition, attribute.name);
    (isOwn ? own : shared).attributes.push_back(attribute);
  }
  (!use.children.empty() && HasSlot(definition) ? shared : own).children = use.children;

  for (const Mat4& matrix : ReadPlacements(own, context.matrix)) {
    ModelCompiler copy(library);
    copy.AddChildren(own, copy.Become(own, matrix, {}));
    // A pose and a positive scale cannot express mirroring, so the library is asked for a mirrored
    // model.
    copy.blueprint.model = library.Compile(shared, Placement(matrix).isMirrored);
    blueprint.children.push_back(copy.TakeBlueprint());
  }
}

void ModelCompiler::AddObject(const DataNode& node, const Context& context) {
  Finish finish = context.finish;
  finish.Read(node);
  finish.tag.clear();
  for (const Mat4& matrix : ReadPlacements(node, context.matrix)) {
    ModelCompiler object(library);
    // Become moves the placement into the child's blueprint, so the content must be added with the
    // context it returns, not with `matrix`.
    object.AddContent(node, object.Become(node, matrix, finish));
    blueprint.children.push_back(object.TakeBlueprint());
  }
}

// No object has a scale below 0: a mirrored one gets mirrored shapes instead.
ModelCompiler::Context ModelCompiler::Become(const DataNode& node, const Mat4& matrix, Finish finish) {
  const Placement placement(matrix);
  ReadSettings(node);
  blueprint.isHidden = node.Get("hidden", false);
  blueprint.pose = placement.pose;
  blueprint.scale = placement.scale;
  // Pose and scale now hold the placement, so the content starts over from the identity, or from a
  // flip in X if it was mirrored.
  return {placement.isMirrored ? FlipX() : Mat4(1), std::move(finish)};
}

void ModelCompiler::ReadSettings(const DataNode& node) {
  blueprint.name = node.Text("name", node.kind);
  blueprint.tag = node.Text("tag", "");
  // Settings that the node leaves out keep the blueprint's defaults.
  if (node.Has("layer")) {
    blueprint.layer = Layers::Instance->Find(node.Text("layer"));
    if (!blueprint.layer) node.Fail("layer", "is not a layer");
  }
  if (node.Has("range")) blueprint.drawing.range = ReadLength(node, "range");
  if (node.Has("shadow")) blueprint.drawing.castsShadow = node.Get<bool>("shadow");
  if (node.Has("detail")) blueprint.drawing.isDetail = node.Get<bool>("detail");
}

// To be called once, after all content is in, since meshes, colliders and blueprint are moved out.
Blueprint ModelCompiler::TakeBlueprint() {
  blueprint.meshes = mesher.TakeMeshes();
  blueprint.solids = Share(solids);
  blueprint.triggers = Share(triggers);
  return std::move(blueprint);
}

}  // namespace engine
