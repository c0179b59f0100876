#pragma once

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

/// The root element of an XML file anywhere. Errors call it `shownName`.
DataNode LoadXmlFile(const std::string& path, std::string_view shownName);

DataNode ParseXml(std::string_view xml, std::string_view shownName = "text");

}  // namespace engine
