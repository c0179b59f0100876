#pragma once

#include <string>
#include <string_view>

namespace playtest {

/// The player's need of that name. Throws a `Failure`.
float& NeedNamed(std::string_view name);

/// "health 100 energy 80 ..."
std::string DescribeNeeds();

}  // namespace playtest
