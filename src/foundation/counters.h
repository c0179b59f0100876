#pragma once

#include "engine/store/key.h"

namespace foundation {

/// Unspent points for the skill tree.
inline constexpr engine::Key<int> kStreamerPoint{"streamerpoint"};
/// The stream calendar's day, from 1.
inline constexpr engine::Key<int> kGeneralDayCount{"generaldaycount"};

}  // namespace foundation
