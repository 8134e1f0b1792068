#pragma once

#include <fstream>

#include <unistd.h>

namespace tandril {

/// The memory that the process holds in RAM now.
inline double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace tandril
