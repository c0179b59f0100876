#include "engine/data/data_files.h"

#include <SDL_filesystem.h>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

#include "engine/text/strings.h"

namespace engine {
namespace {

/// Turns pugixml's elements into ours, counting the lines on the way through the text.
class Converter {
 public:
  Converter(std::string_view xml, std::string_view name, const XmlLimits& limits)
      : xml(xml), limits(limits), place{std::make_shared<std::string>(name), 1} {}

  const DataNode::Place& AdvanceTo(std::size_t offset) {
    for (; counted < std::min(offset, xml.size()); ++counted) place.line += xml[counted] == '\n';
    return place;
  }

  DataNode Convert(pugi::xml_node element, int depth = 1) {
    DataNode node;
    node.kind = element.name();
    node.place = AdvanceTo(element.offset_debug());
    if (depth > limits.depth) {
      node.Fail(fmt::format("<{}> lies deeper than the {} levels that are allowed", node.kind, limits.depth));
    }
    const auto attributes = element.attributes();
    if (static_cast<std::size_t>(std::distance(attributes.begin(), attributes.end())) > limits.attributes) {
      node.Fail(
          fmt::format("<{}> has more than the {} attributes that are allowed", node.kind, limits.attributes));
    }
    node.content = Trimmed(element.child_value());
    if (const pugi::xml_node text = element.first_child();
        text.type() == pugi::node_pcdata && !node.content.empty()) {
      const std::string_view value = text.value();
      node.contentLine =
          AdvanceTo(text.offset_debug()).line +
          static_cast<int>(std::count(value.begin(), value.begin() + value.find(node.content), '\n'));
    }
    for (const pugi::xml_attribute attribute : attributes) {
      if (node.Has(attribute.name())) node.Fail(attribute.name(), "is given twice");
      node.attributes.push_back({attribute.name(), attribute.value(), node.place});
    }
    for (const pugi::xml_node child : element.children()) {
      if (child.type() == pugi::node_element) node.children.push_back(Convert(child, depth + 1));
    }
    return node;
  }

 private:
  std::string_view xml;
  const XmlLimits& limits;
  DataNode::Place place;
  std::size_t counted = 0;
};

}  // namespace

const std::string& ProgramFolder() {
  static const std::string folder = [] {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetBasePath(), SDL_free);
    return std::string(path ? path.get() : "./");
  }();
  return folder;
}

std::string DataPath(std::string_view path) { return fmt::format("{}data/{}", ProgramFolder(), path); }

DataNode LoadData(std::string_view path) { return LoadXmlFile(DataPath(path), fmt::format("data/{}", path)); }

std::vector<DataNode> LoadDataFolder(std::string_view folder) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(DataPath(folder))) throw DataError(fmt::format("data/{}: no such folder", folder));
  std::vector<std::string> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataPath(folder))) {
    if (entry.path().extension() == ".xml") paths.push_back(entry.path().lexically_relative(DataPath("")));
  }
  std::ranges::sort(paths);

  std::vector<DataNode> roots;
  for (const std::string& path : paths) roots.push_back(LoadData(path));
  return roots;
}

DataNode LoadXmlFile(const std::string& path, std::string_view shownName, const XmlLimits& limits) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw DataError(fmt::format("{}: the file cannot be read", shownName));
  // One byte past the limit tells that there is more, without reading what may never end.
  const std::size_t most = std::min(limits.bytes, std::numeric_limits<std::size_t>::max() - 1) + 1;
  std::string xml;
  for (char chunk[1 << 16]; xml.size() < most && file.read(chunk, sizeof chunk).gcount() > 0;) {
    xml.append(chunk, std::min<std::size_t>(file.gcount(), most - xml.size()));
  }
  if (xml.size() > limits.bytes) {
    const auto line =
        std::count(xml.begin(), xml.begin() + static_cast<std::ptrdiff_t>(limits.bytes), '\n') + 1;
    throw DataError(fmt::format("{}:{}: the file is longer than the {} bytes that are allowed", shownName,
                                line, limits.bytes));
  }
  return ParseXml(xml, shownName, limits);
}

DataNode ParseXml(std::string_view xml, std::string_view shownName, const XmlLimits& limits) {
  Converter converter(xml, shownName, limits);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) {
    throw DataError(
        fmt::format("{}:{}: {}", shownName, converter.AdvanceTo(result.offset).line, result.description()));
  }
  return converter.Convert(document.document_element());
}

}  // namespace engine
