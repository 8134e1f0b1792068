#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tandril {

/// A real HTTP server on a free loopback port, for as long as the test holds it. It answers 404 unless told otherwise.
class LocalServer {
public:
    struct Reply {
        std::string body = {};
        int status = 200;
        std::map<std::string, std::string> headers = {};
        /// Not sent until Release, which makes the server slow without timing anything.
        bool held = false;
        /// The connection breaks halfway through the body.
        bool truncated = false;
    };

    /// Nothing listens there, and the port is reserved, so no other test can be given it.
    static constexpr const char* kRefusingUrl = "http://127.0.0.1:1";

    LocalServer();
    ~LocalServer();

    std::string Url(const std::string& pathAndQuery = "") const;
    /// For every method at that path.
    void Answer(const std::string& path, std::string body, int status = 200);
    void Send(const std::string& path, Reply reply);
    void Release();

    /// Oldest first, as they were sent: "GET /path?query", "POST /path body".
    std::vector<std::string> Requests() const;
    int Count(const std::string& path) const;
    bool LastRequestHad(const std::string& header) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Runs frames, and the transfers in them, until the condition holds. False if it never does.
bool RunFramesUntil(const std::function<bool()>& condition, float frameSeconds = 0.001f);

}  // namespace tandril
