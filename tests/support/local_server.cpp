#include "support/local_server.h"

#include <chrono>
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
    std::map<std::string, std::pair<std::string, int>> answers;
    std::vector<std::string> requests;

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock held(lock);
        requests.push_back(request.method + " " + request.target + (request.body.empty() ? "" : " " + request.body));
        const auto answer = answers.find(request.path);
        response.status = answer == answers.end() ? 404 : answer->second.second;
        if (answer != answers.end()) response.set_content(answer->second.first, "application/octet-stream");
    }
};

LocalServer::LocalServer() : state_(std::make_unique<State>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        state_->Handle(request, response);
    };
    state_->server.Get(".*", handle).Post(".*", handle).Put(".*", handle).set_keep_alive_max_count(1);
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("cannot listen on loopback");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    // A server that has not begun to listen ignores being stopped.
    while (!state_->server.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    state_->server.stop();
    state_->thread.join();
}

std::string LocalServer::Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + pathAndQuery;
}

void LocalServer::Answer(const std::string& path, std::string body, int status) {
    const std::scoped_lock held(state_->lock);
    state_->answers[path] = {std::move(body), status};
}

std::vector<std::string> LocalServer::Requests() const {
    const std::scoped_lock held(state_->lock);
    return state_->requests;
}

bool RunFramesUntil(const std::function<bool()>& condition) {
    constexpr int kPatience = 60000;
    for (int frame = 0; frame < kPatience && !condition(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Http::Poll();
        Application::Frame(0.001f);
    }
    return condition();
}

}  // namespace tandril
