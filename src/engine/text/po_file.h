#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/string_map.h"

namespace engine {

/// Adds the finished translations of a gettext PO file to a catalogue, whose own entries win.
/// Contexts and plural forms are refused, since `Tr` could never ask for them.
void ReadPoFile(std::istream& file, std::string_view shownName, StringMap<std::string>& catalogue);

}  // namespace engine
