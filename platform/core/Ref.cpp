/*
 * Ends the program after printing which handle type was misused and whether its target was
 * destroyed or never set.
 */
#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace plat {

void refAccessFailed(const std::type_info& type, bool destroyed) {
  int status = 0;
  // The demangled name is a malloc'ed buffer, so free releases it; on failure the raw name is
  // shown.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  const char* shown = status == 0 && name ? name.get() : type.name();
  std::fprintf(stderr, "Ref<%s>: %s\n", shown,
               destroyed ? "the target was destroyed; it must not be used any more"
                         : "the handle is empty; it must not be used");
  std::fflush(stderr);
  std::abort();
}

}  // namespace plat
