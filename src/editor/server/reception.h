#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tandril {

/// Holds new connections until each has sent its whole request, all of them on one thread of its own, so that a client
/// that sends slowly, or nothing at all, holds no thread that answers requests. A connection that has not sent its
/// request by the deadline is closed, and when too many wait, the one that has waited longest is closed.
class Reception {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        /// From the moment a connection is taken in.
        Clock::duration deadline;
        std::size_t maxWaiting;
        /// The request line and the headers.
        std::size_t maxHeadBytes;
        /// A longer body is not waited for: the request is handed on with its head alone, to be refused.
        std::size_t maxBodyBytes;
    };
    /// Takes over the socket, with the request as it came, up to the end of its body.
    using Deliver = std::function<void(int socket, std::string request)>;

    Reception(const Limits& limits, Deliver deliver);
    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;
    /// Closes every connection still waiting.
    ~Reception();

    /// Takes over a connection. Any thread may call it.
    void Admit(int socket);

private:
    struct Waiting {
        int socket;
        Clock::time_point deadline;
        std::string bytes;
        /// Known once the head is whole.
        std::size_t length = 0;
        bool hasHead = false;
    };

    void Run();
    void TakeArrivals();
    /// False when the connection is to be closed.
    bool Read(Waiting& waiting);
    void ReadHead(Waiting& waiting);
    void Close(std::list<Waiting>::iterator waiting);

    const Limits limits_;
    const Deliver deliver_;
    const int wake_;
    std::mutex arrivalsMutex_;
    std::vector<int> arrivals_;
    bool stopping_ = false;
    std::list<Waiting> waiting_;  // the longest-waiting first
    std::thread thread_;
};

}  // namespace tandril
