/*
 * Answers HTTP requests on a background thread with replies that the test has set by path, and
 * notes what was asked. The test's thread and the handlers share the maps and lists in State,
 * under its one lock. A held reply waits on the condition variable until Release. RunFramesUntil
 * works the client's side meanwhile, polling transfers between frames.
 */
#include "support/local_server.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/host/application.h"
#include "engine/net/http.h"

namespace tandril {

struct LocalServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex lock;
    std::condition_variable releasedChanged;
    bool released = false;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
    std::map<std::string, int> counts;
    httplib::Headers lastHeaders;

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock held(lock);
        requests.push_back(request.method + " " + request.target + (request.body.empty() ? "" : " " + request.body));
        // Keyed without the query, so "/a?x=1" and "/a?x=2" both count for "/a".
        ++counts[request.path];
        lastHeaders = request.headers;
        // A copy, since Send may replace the entry while the wait below has let go of the lock.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        // Waiting frees the lock, so a test can count a held request before releasing it. Nothing
        // clears the flag again, so later held replies go straight out.
        if (reply.held) releasedChanged.wait(held, [this] { return released; });

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (!reply.truncated) return response.set_content(reply.body, "application/octet-stream");
        // Announces the full length but sends half, say 5 bytes of 10, and returning false ends
        // the connection. The body is copied because this runs after Handle has returned.
        response.set_content_provider(reply.body.size(), "application/octet-stream",
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }
};

LocalServer::LocalServer() : state_(std::make_unique<State>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        state_->Handle(request, response);
    };
    state_->server.Get(".*", handle).Post(".*", handle).Put(".*", handle).set_keep_alive_max_count(1);
    // Binds before the thread starts, so that Url has its port and a failure leaves no thread to
    // join.
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("cannot listen on loopback");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    // A server that has not begun to listen ignores being stopped.
    while (!state_->server.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    // A handler still waiting on a held reply would keep join from returning.
    Release();
    state_->server.stop();
    state_->thread.join();
}

std::string LocalServer::Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + pathAndQuery;
}

void LocalServer::Answer(const std::string& path, std::string body, int status) {
    Send(path, {std::move(body), status});
}

void LocalServer::Send(const std::string& path, Reply reply) {
    const std::scoped_lock held(state_->lock);
    state_->replies[path] = std::move(reply);
}

void LocalServer::Release() {
    const std::scoped_lock held(state_->lock);
    state_->released = true;
    state_->releasedChanged.notify_all();
}

int LocalServer::Count(const std::string& path) const {
    const std::scoped_lock held(state_->lock);
    return state_->counts[path];
}

bool LocalServer::LastRequestHad(const std::string& header) const {
    const std::scoped_lock held(state_->lock);
    return state_->lastHeaders.contains(header);
}

std::vector<std::string> LocalServer::Requests() const {
    const std::scoped_lock held(state_->lock);
    return state_->requests;
}

bool RunFramesUntil(const std::function<bool()>& condition, float frameSeconds) {
    constexpr int kPatience = 60000;
    // Each pass sleeps at least a millisecond, so giving up takes a minute or more. A condition
    // that already holds runs no frame.
    for (int frame = 0; frame < kPatience && !condition(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Http::Poll();
        Application::Frame(frameSeconds);
    }
    // Asked once more, so that a change in the last frame counts.
    return condition();
}

}  // namespace tandril
