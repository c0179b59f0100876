#pragma once

#include "engine/store/key.h"

namespace foundation {

inline constexpr engine::Key<std::string> kPlayerGender{"playergender"};
inline constexpr std::string_view kMale = "Male";
inline constexpr std::string_view kWoman = "woman";

// Any stored value but exactly "woman" counts as a man, so the comparison depends on the
// lower-case spelling of `kWoman`.
inline bool PlayerIsWoman() { return kPlayerGender.Is(kWoman); }

}  // namespace foundation
