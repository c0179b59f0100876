#pragma once

#include "engine/data/data_node.h"
#include "engine/model/polyhedron.h"

// Words and icons as flat shapes, which stay sharp from near by and merge into a model's mesh.
namespace engine {

Polyhedron ReadLabel(const DataNode& node);
Polyhedron ReadGlyph(const DataNode& node);

}  // namespace engine
