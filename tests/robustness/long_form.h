#pragma once

#include <cstdlib>

namespace tandril {

/// The robustness tests run briefly by default and at full length when TANDRIL_LONG_TESTS is set.
inline bool LongForm() {
    const char* value = std::getenv("TANDRIL_LONG_TESTS");
    return value && *value && *value != '0';
}

template <typename T>
T ShortOrLong(T brief, T full) {
    return LongForm() ? full : brief;
}

}  // namespace tandril
