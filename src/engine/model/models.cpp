/*
 * Hands out templates, pictures and measurements of models, drawn from the blueprints of one
 * library. These requests compile their use there, which costs little once the same use is known.
 * Pictures are kept in a second store, which is emptied when the language has changed.
 */
#include "engine/model/models.h"

#include <fmt/core.h>

#include <map>

#include "engine/data/data_files.h"
#include "engine/model/model_library.h"

namespace engine {
namespace {

std::vector<DataNode> LoadModelFiles() {
  std::vector<DataNode> files = LoadDataFolder("models");
  for (DataNode& file : LoadDataFolder("world")) files.push_back(std::move(file));
  return files;
}

}  // namespace

struct Models::Parts {
  ModelLibrary library;
  // Holding the blueprint keeps its address from being taken by another model while its picture is
  // here.
  std::map<std::pair<std::shared_ptr<const Blueprint>, int>, Picture> pictures;  // by model and size
  std::string picturesLanguage;
};

Models::Models() : Models(LoadModelFiles()) {}

Models::Models(std::vector<DataNode> files) : parts(std::make_unique<Parts>()) {
  for (DataNode& file : files) {
    if (file.kind == "models") parts->library.Define(std::move(file));
  }
}

Models::~Models() = default;

bool Models::Has(std::string_view name) const { return parts->library.FindModel(name) != nullptr; }

DataNode Models::UseOf(std::string_view name) const {
  const DataNode* definition = parts->library.FindModel(name);
  if (!definition) throw DataError(fmt::format("data/models: there is no model '{}'", name));
  return {.kind = std::string(name), .place = definition->place};
}

Template Models::Get(const DataNode& use) {
  const auto blueprint = parts->library.Compile(use);
  // The template owns a share of the blueprint, so it works on after the library has dropped its
  // own.
  return {use.Text("name", use.kind), [blueprint](Object& copy) { blueprint->BuildOnto(copy); }};
}

Picture Models::PictureOf(const DataNode& use, int pixels) {
  // Compiled first, since that is what brings the library's language up to date.
  const auto blueprint = parts->library.Compile(use);
  // A picture keeps its model, so those lettered in another language would outlive the models themselves.
  if (parts->picturesLanguage != parts->library.Language()) {
    parts->pictures.clear();
    parts->picturesLanguage = parts->library.Language();
  }
  Picture& picture = parts->pictures[{blueprint, pixels}];
  // A new entry starts out empty; if drawing throws, it stays so and the next request draws again.
  if (!picture)
    picture = StudioPicture(blueprint->ShownMeshes(glm::mat4_cast(Euler(blueprint->pictureTurn))),
                            glm::ivec2(pixels));
  return picture;
}

Bounds Models::BoundsOf(const DataNode& use) { return parts->library.Compile(use)->GetBounds(); }

std::size_t Models::TriangleCountOf(const DataNode& use) {
  std::size_t corners = 0;
  for (const auto& placed : parts->library.Compile(use)->ShownMeshes())
    corners += placed.mesh->solid.size() + placed.mesh->transparent.size();
  return corners / 3;
}

std::vector<std::string> Models::Names() const { return parts->library.Names(); }

}  // namespace engine
