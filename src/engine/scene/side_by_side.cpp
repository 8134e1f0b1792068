/*
 * Shares out a range of indexes through one atomic counter, from which the calling thread and its
 * helpers draw until it runs past the end.
 */
#include "engine/scene/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace tandril {

void SideBySide(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr unsigned kMostThreads = 8;
    std::atomic<std::size_t> next = 0;
    const auto doSome = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    // hardware_concurrency may return 0, hence the lower bound of 1. Three items on sixteen cores
    // use three threads, two of them helpers.
    const std::size_t threads =
        std::min<std::size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads));
    std::vector<std::future<void>> helpers;
    for (std::size_t helper = 1; helper < threads; ++helper) {
        try {
            helpers.push_back(std::async(std::launch::async, doSome));
        } catch (const std::system_error&) {
            break;
        }
    }
    doSome();
    // get also rethrows an exception that work threw on a helper.
    for (std::future<void>& helper : helpers) helper.get();
}

}  // namespace tandril
