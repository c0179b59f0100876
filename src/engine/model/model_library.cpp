/*
 * Takes in the definitions of models and pieces, and compiles each distinct use of a model into a
 * blueprint that like uses share. Defining splits what a model says of its object from its shapes,
 * and opening a use puts the two back together. Compiling first checks names and language, then
 * looks the use up by its full text, and only on a miss expands, opens and compiles it.
 */
#include "engine/model/model_library.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/model/model_compiler.h"
#include "engine/scene/component_kinds.h"
#include "engine/text/translation.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 32;
constexpr std::string_view kSettings[] = {"tag", "layer", "range", "shadow", "detail", "picture-turn"};

/// Spells out all that the element says. That counts as reading it: compiling finds its mistakes.
void AppendKey(const DataNode& node, std::string& key) {
  // The order of attributes counts, so the same use with two attributes swapped gets a key, and a
  // blueprint, of its own.
  key.append("<").append(node.kind);
  for (const DataNode::Attribute& attribute : node.attributes) {
    key.append("\n").append(attribute.name).append("=").append(attribute.value);
    attribute.wasRead = true;
  }
  key.append("\n").append(node.content);
  for (const DataNode& child : node.children) AppendKey(child, key);
  key.append(">");
}

}  // namespace

void ModelLibrary::Define(DataNode file) {
  for (DataNode& definition : file.children) {
    const std::string name = definition.Text("name");
    if (ModelCompiler::IsBuiltIn(name)) definition.Fail("name", "is taken by a built-in element");
    uncheckedNames.push_back(name);
    if (definition.kind == "piece") {
      pieces.Define(std::move(definition));
      continue;
    }
    definition.ExpectKind("model");
    // Made even for a model without settings, since its being here is what tells a model from a
    // piece.
    auto& own = settings[name];
    std::erase_if(definition.attributes, [&](const DataNode::Attribute& attribute) {
      const bool isSetting = std::ranges::count(kSettings, attribute.name) > 0;
      if (isSetting) own.push_back(attribute);
      return isSetting;
    });
    pieces.Define(std::move(definition), Pieces::Opening::onRequest);
    names.push_back(name);
  }
}

const DataNode* ModelLibrary::FindModel(std::string_view name) const {
  return settings.contains(name) ? pieces.Find(name) : nullptr;
}

DataNode ModelLibrary::Open(const DataNode& use) const {
  DataNode group = pieces.Open(use);
  // The kind must name a model, for the lookup is not checked. Each setting is a copy, and gives
  // way to one that the group already has.
  for (DataNode::Attribute setting : settings.find(use.kind)->second) {
    setting.wasRead = true;  // they mean nothing to a model that is merged into another
    if (!group.Has(setting.name)) group.Set(std::move(setting));
  }
  return group;
}

std::shared_ptr<const Blueprint> ModelLibrary::Compile(const DataNode& use, bool isMirrored) {
  RejectComponentNames();
  // Signs are lettered in the player's language.
  if (const std::string_view language = Translations::Instance->Language(); language != compiledLanguage) {
    // Whoever still holds an old blueprint keeps it alive.
    compiled.clear();
    compiledLanguage = language;
  }

  std::string key = isMirrored ? "mirrored" : "";
  AppendKey(use, key);
  if (const auto known = compiled.find(key); known != compiled.end()) return known->second;

  const Nesting nesting(*this, use);
  DataNode root = pieces.Expand(use);
  if (FindModel(root.kind)) root = Open(root);
  auto blueprint = std::make_shared<const Blueprint>(ModelCompiler::CompileRoot(*this, root, isMirrored));
  return compiled[std::move(key)] = std::move(blueprint);
}

// Not when they are defined, since the game names its components after the models are read.
void ModelLibrary::RejectComponentNames() {
  for (const std::string& name : uncheckedNames) {
    if (ComponentKinds::Instance->Has(name)) pieces.Find(name)->Fail("name", "is taken by a component");
  }
  uncheckedNames.clear();
}

ModelLibrary::Nesting::Nesting(ModelLibrary& library, const DataNode& use) : library(library) {
  // With 32 models open, the next one fails. This comes before the count goes up, as the
  // destructor does not run for a constructor that throws.
  if (library.depth >= kDeepestNesting) use.Fail(fmt::format("<{}> uses itself", use.kind));
  ++library.depth;
}

}  // namespace engine
