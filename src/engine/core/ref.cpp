#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

void PanicOverMissing(const std::type_info& type) {
  Panic(fmt::format("a {} was used while it pointed to nothing", TypeName(type)));
}

}  // namespace engine
