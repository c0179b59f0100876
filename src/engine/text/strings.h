#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// The text without the blanks around it.
std::string_view Trimmed(std::string_view text);

/// The stretches of the text between blanks.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace engine
