#pragma once

#include <string>
#include <typeinfo>

namespace zv {

/// A type's name as it is written in the code, namespaces included, for messages and logs.
std::string TypeName(const std::type_info& type);

}  // namespace zv
