#pragma once

#include <cstdint>

namespace tandril {

/// How often this thread has called operator new.
std::int64_t AllocationCount();

}  // namespace tandril
