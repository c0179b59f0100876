#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

LogCapture::Sink activeSink;

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  if (activeSink) return activeSink(level, line);
  // Not fmt::print, which throws when the stream is closed or its disk is full.
  std::fputs(fmt::format("{}{}\n", level == LogLevel::error ? "error: " : "", line).c_str(), stderr);
}

void Panic(std::string_view reason) {
  std::fputs(fmt::format("fatal: {}\n", reason).c_str(), stderr);
  std::abort();
}

LogCapture::LogCapture(Sink sink) : previous(std::exchange(activeSink, std::move(sink))) {}

LogCapture::~LogCapture() { activeSink = std::move(previous); }

}  // namespace engine
