#pragma once

#include <cstdint>
#include <string>

namespace playtest {

/// What the store holds, in a line that a script can compare with a file on the disk: the number of values,
/// and the sum of a 64-bit FNV-1a hash over each key, its type and its value. See
/// tests/faults/store_digest.py.
std::string StoreDigest();

}  // namespace playtest
