#pragma once

#include <span>
#include <string>

#include "engine/data/data_node.h"
#include "engine/render/pixels.h"

namespace engine {

struct ContactSheetEntry {
  std::string label;
  DataNode use;
};

/// The pictures of some models in rows, each with its label, its size in metres and its count of triangles.
/// It needs a `Renderer`. A cell is `cellSize` pixels wide.
Pixels DrawContactSheet(std::span<const ContactSheetEntry> entries, int columns = 6, int cellSize = 256);

}  // namespace engine
