/*
 * Runs a callback over a range of indices and checks that each index is done exactly once, by no
 * more threads than allowed, before the call returns.
 */
#include "engine/scene/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tandril {
namespace {

TEST(SideBySide, DoesEachIndexOnceAndReturnsWhenAllAreDone) {
    for (const std::size_t count : {0, 1, 3, 200}) {
        std::vector<std::atomic<int>> done(count);
        std::mutex guard;
        std::set<std::thread::id> threads;
        SideBySide(count, [&](std::size_t i) {
            // Slow enough that the helpers take a share.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            // The checked access throws for an index out of range instead of writing past the end.
            ++done.at(i);
            const std::lock_guard lock(guard);
            threads.insert(std::this_thread::get_id());
        });
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(done[i], 1) << i << " of " << count;
        // Eight threads at most, and never more than there are indices: 3 for a count of 3.
        EXPECT_LE(threads.size(), std::min<std::size_t>(count, 8));
        if (count == 200 && std::thread::hardware_concurrency() > 1) {
            EXPECT_GT(threads.size(), 1U);
        }
    }
}

}  // namespace
}  // namespace tandril
