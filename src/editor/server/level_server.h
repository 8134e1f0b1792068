#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace tandril {

/// Serves the level documents of a folder over HTTP, on threads of its own, for as long as it lives. The editor owns
/// one when no other server is set, and so does the program tandril-level-server.
class LevelServer {
public:
    struct Options {
        std::filesystem::path levelsFolder;
        /// Every request must carry it.
        std::string token;
        std::string bindAddress = "127.0.0.1";
        /// 0 takes any that is free.
        int port = 0;
    };

    /// A client has this long from connecting to send its whole request, and is dropped if it has not.
    static constexpr std::chrono::seconds kRequestDeadline{5};
    /// Clients whose request is still coming, and answered ones that have not closed. One more drops the one answered
    /// longest ago, or when there is none, the one whose request has waited longest.
    static constexpr std::size_t kMaxWaitingClients = 512;
    /// All the bytes of the requests still coming, together. Beyond it, the one that has waited longest is dropped.
    static constexpr std::size_t kMaxWaitingBytes = 64 << 20;
    /// Only a whole request reaches one of these threads, which makes its answer in memory and hands it back.
    static constexpr int kAnswerThreads = 8;
    /// Whole requests waiting for a free answering thread. One more is answered 503 Service Unavailable.
    static constexpr std::size_t kMaxQueuedRequests = 64;
    /// A client that takes no byte of its answer for this long is dropped.
    static constexpr std::chrono::seconds kAnswerStall{10};
    /// All the bytes of the answers not yet taken, together. Beyond it, the oldest is dropped.
    static constexpr std::size_t kMaxUnsentBytes = 256 << 20;

    /// Throws, with a line for the user, when there is no token or the folder or the address cannot be used.
    explicit LevelServer(const Options& options);
    ~LevelServer();

    /// Such as "http://127.0.0.1:8080".
    const std::string& Address() const { return address_; }

    static std::string RandomToken();

private:
    struct State;
    std::unique_ptr<State> state_;
    std::string address_;
};

}  // namespace tandril
