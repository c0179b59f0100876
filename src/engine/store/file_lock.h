#pragma once

#include <string>

namespace engine {

/// Keeps a file to one holder at a time. The system lets go of it when the process ends, however it ends.
class FileLock {
 public:
  /// Throws `std::system_error`, with `operation_would_block` when someone else holds it, and
  /// `invalid_argument` when the path holds something other than a file.
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int descriptor;
};

}  // namespace engine
