/*
 * Demangles a type's name through the C++ ABI, or returns the raw name if that fails.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace zv {

std::string TypeName(const std::type_info& type) {
  // The demangled text is allocated with `malloc`, so it must be released with `free`.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace zv
