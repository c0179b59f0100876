#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/app/application.h"

namespace engine {

class UsageError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The arguments of a program that runs the game.
class CommandLine {
 public:
  CommandLine(int argc, char** argv) : rest(argv + 1, argv + argc) {}

  bool IsEmpty() const { return rest.empty(); }
  /// Takes the next argument if it is this one.
  bool Take(std::string_view option);
  std::string_view TakeValue(std::string_view option);
  /// Takes `--store FILE`, `--config FILE` or `--size WxH`, if one of them is next.
  bool TakeLaunchOption(Launch& launch);
  /// Takes the next argument, which must not look like an option.
  std::string_view TakePlain();

 private:
  std::span<char*> rest;
};

}  // namespace engine
