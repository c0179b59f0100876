#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { info, error };

void WriteLog(LogLevel level, std::string_view line);

/// Writes one line to the debug log, which goes to standard error.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Stops the program over a mistake in its own code.
[[noreturn]] void Panic(std::string_view reason);

/// Takes the log's lines for as long as it lives.
class LogCapture {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit LogCapture(Sink sink);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  Sink previous;
};

}  // namespace engine
