#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/string_map.h"
#include "engine/data/pieces.h"
#include "engine/model/blueprint.h"

namespace engine {

/// The definitions of models and pieces, and what has been compiled from them.
class ModelLibrary {
 public:
  /// Takes in the children of a `<models>`.
  void Define(DataNode file);

  /// The definition of a model; none for a piece.
  const DataNode* FindModel(std::string_view name) const;
  const std::vector<std::string>& Names() const { return names; }

  /// The group that the use of a model stands for. The uses of models within it are still closed.
  DataNode Open(const DataNode& use) const;

  /// The same blueprint for all uses that read alike.
  std::shared_ptr<const Blueprint> Compile(const DataNode& use, bool isMirrored = false);
  /// That of the signs of what has been compiled: a new one starts afresh.
  std::string_view Language() const { return compiledLanguage; }

  /// Counts the models that are open within each other, for as long as it lives.
  class Nesting {
   public:
    Nesting(ModelLibrary& library, const DataNode& use);
    ~Nesting() { --library.depth; }

   private:
    ModelLibrary& library;
  };

 private:
  void RejectComponentNames();

  Pieces pieces{"group"};
  std::vector<std::string> names;
  /// For each model, what its definition says of its object rather than of its shapes.
  StringMap<std::vector<DataNode::Attribute>> settings;
  std::vector<std::string> uncheckedNames;
  StringMap<std::shared_ptr<const Blueprint>> compiled;
  std::string compiledLanguage;
  int depth = 0;
};

}  // namespace engine
