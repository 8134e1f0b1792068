#pragma once

#include <cstddef>
#include <functional>

namespace tandril {

/// Calls `work` once for each index below `count`, on up to eight threads, this one among them, and returns when all
/// are done. Each index goes to the next thread that is free, so list the slow ones first. With no thread to be had,
/// those that there are do it all. `work` must be safe to call from several threads at once.
void SideBySide(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace tandril
