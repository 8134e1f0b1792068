#pragma once

#include <string>
#include <typeinfo>

namespace tandril {

/// The name of a type with its namespaces, for messages.
std::string FullTypeName(const std::type_info& type);

}  // namespace tandril
