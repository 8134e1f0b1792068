#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tandril {

/// A real HTTP server on a free loopback port, for as long as the test holds it. It answers 404 unless told otherwise.
class LocalServer {
public:
    LocalServer();
    ~LocalServer();

    std::string Url(const std::string& pathAndQuery = "") const;
    /// For every method at that path.
    void Answer(const std::string& path, std::string body, int status = 200);
    /// Oldest first, as they were sent: "GET /path?query", "POST /path body".
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Runs frames, and the transfers in them, until the condition holds. False if it never does.
bool RunFramesUntil(const std::function<bool()>& condition);

}  // namespace tandril
