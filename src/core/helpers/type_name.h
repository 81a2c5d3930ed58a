#pragma once

#include <string>
#include <typeinfo>

namespace lantern {

// With its namespaces, and without them.
std::string FullTypeName(const std::type_info& type);
std::string TypeName(const std::type_info& type);

}  // namespace lantern
