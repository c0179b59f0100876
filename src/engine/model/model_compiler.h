#pragma once

#include <string_view>
#include <vector>

#include "engine/model/blueprint.h"
#include "engine/model/finish.h"
#include "engine/model/mesher.h"

namespace engine {

class ModelLibrary;
class WallPlan;
struct ShapeKind;

/// Turns the elements of one object into its blueprint. Each object within it gets a compiler of its own.
class ModelCompiler {
 public:
  /// The root's own placement goes into its shapes, since whoever copies a model places the copy.
  static Blueprint CompileRoot(ModelLibrary& library, const DataNode& root, bool isMirrored);

  static bool IsBuiltIn(std::string_view kind);

 private:
  /// What an element takes over from those around it.
  struct Context {
    Mat4 matrix{1};
    Finish finish;
    bool isMoved = false;   // away from the object's origin
    bool isMerged = false;  // part of another model than the object's own
  };

  explicit ModelCompiler(ModelLibrary& library) : library(library) {}

  void Add(const DataNode& node, const Context& context);
  void AddChildren(const DataNode& node, const Context& context);
  /// Adds what the element stands for, once it has been placed.
  void AddContent(const DataNode& node, Context context);
  void AddShape(const DataNode& node, const ShapeKind& kind, Context context);
  void AddForm(const Polyhedron& form, const Mat4& matrix, const Finish& finish,
               std::span<const Polyhedron> simpler = {});
  void AddWall(const DataNode& node, Context context);
  void AddSkirting(const WallPlan& wall, Color color, float side, const Mat4& matrix);
  void AddComponent(const DataNode& node, const Context& context);
  void AddModel(const DataNode& use, const Context& context);
  void AddCopy(const DataNode& use, const DataNode& definition, const Context& context);
  void AddObject(const DataNode& node, const Context& context);

  /// Makes this compiler's object the one that the element names, and gives the context within it.
  Context Become(const DataNode& node, const Mat4& matrix, Finish finish);
  void ReadSettings(const DataNode& node);
  Blueprint TakeBlueprint();

  ModelLibrary& library;
  Blueprint blueprint;
  Mesher mesher;
  std::vector<ColliderPiece> solids;
  std::vector<ColliderPiece> triggers;
};

}  // namespace engine
