#pragma once

#include <functional>
#include <string>

#include "tools/playtest/command.h"

namespace playtest {

/// Gives nothing while it holds, and otherwise what is the case instead.
using Condition = std::function<std::string()>;

Condition TakeCondition(Arguments& arguments);

}  // namespace playtest
