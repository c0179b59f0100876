#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_node.h"

namespace engine {

/// The folder of the running program, ending in a slash. `data/` and what the build bakes lie in it.
const std::string& ProgramFolder();

/// The full path of a file or folder under `data/`.
std::string DataPath(std::string_view path);

/// The root element of a file under `data/`, such as "tuning/clock.xml".
DataNode LoadData(std::string_view path);

/// The root elements of all XML files in and below a folder of `data/`, in the order of their paths.
std::vector<DataNode> LoadDataFolder(std::string_view folder);

/// The most that a file may hold. A file from outside the game has tight ones, so that a hostile one is
/// refused at once. The depth is also kept within what the stack can take.
struct XmlLimits {
  std::size_t bytes = std::numeric_limits<std::size_t>::max();
  int depth = 256;                                                   // the root is at 1
  std::size_t attributes = std::numeric_limits<std::size_t>::max();  // of one element
};

/// The root element of an XML file anywhere. Errors call it `shownName`.
DataNode LoadXmlFile(const std::string& path, std::string_view shownName, const XmlLimits& limits = {});

DataNode ParseXml(std::string_view xml, std::string_view shownName = "text", const XmlLimits& limits = {});

}  // namespace engine
