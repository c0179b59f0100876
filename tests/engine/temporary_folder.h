#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

/// A fresh folder for a test's files, which goes with all that is in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    if (!mkdtemp(path.data())) std::abort();
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::string PathOf(std::string_view name) const { return path + "/" + std::string(name); }

  /// Returns the file's path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
    return PathOf(name);
  }

  std::string Read(std::string_view name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(PathOf(name), std::ios::binary).rdbuf();
    return bytes.str();
  }

 private:
  std::string path = std::filesystem::temp_directory_path() / "onair-test-XXXXXX";
};

}  // namespace engine
