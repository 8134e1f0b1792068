#include "editor/server/level_server.h"

#include <atomic>
#include <mutex>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "editor/server/level_api.h"
#include "editor/server/protocol.h"

namespace tandril {
namespace {

using Status = LevelStore::Status;

// Escaping can make a record three times as long.
constexpr std::size_t kMaxRequestBytes = 3 * LevelStore::kMaxRecordBytes + 4096;
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;

// Takes the same time wherever the two differ, so that the token cannot be guessed letter by letter.
bool IsSameSecret(std::string_view given, std::string_view secret) {
    std::size_t difference = given.size() ^ secret.size();
    for (std::size_t i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ secret[i % secret.size()]);
    return difference == 0;
}

void Reply(httplib::Response& response, int httpStatus, const std::string& answer) {
    response.status = httpStatus;
    response.set_content(answer, "application/json");
}

// The library's own default would let a second server listen on the same port.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct LevelServer::State {
    explicit State(const Options& options) : token(options.token), store(options.levelsFolder) {}

    httplib::Server::HandlerResponse CheckSender(const httplib::Request& request, httplib::Response& response) const {
        if (!IsSameSecret(request.get_param_value(level_protocol::kTokenKey), token)) {
            Reply(response, kForbidden, StatusAnswer(Status::failed));
        } else if (request.method != "POST" || request.is_multipart_form_data()) {
            Reply(response, kBadRequest, StatusAnswer(Status::bad_input));
        } else {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        return httplib::Server::HandlerResponse::Handled;
    }

    // The body is read here because the library refuses a form of more than 8 KB, which many tiles are.
    void Serve(httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        const bool whole = read(
            [&](const char* bytes, std::size_t count) { return body.append(bytes, count).size() <= kMaxRequestBytes; });
        if (!whole) return Reply(response, kOk, StatusAnswer(Status::bad_input));

        FormFields fields;
        httplib::detail::parse_query_text(body, fields);
        const std::lock_guard oneAtATime(storeMutex);
        Reply(response, kOk, AnswerLevelRequest(store, fields));
    }

    const std::string token;
    LevelStore store;
    std::mutex storeMutex;
    httplib::Server http;
    std::thread listener;
    std::atomic<bool> listenerEnded = false;
};

LevelServer::LevelServer(const Options& options) {
    if (options.token.empty()) throw std::runtime_error("The level server needs a token: set TANDRIL_LEVEL_TOKEN");
    state_ = std::make_unique<State>(options);
    State& state = *state_;

    state.http.set_socket_options(AllowQuickRestart);
    state.http.set_payload_max_length(kMaxRequestBytes);
    // One request a connection: an idle client then holds no thread, and a refused body is never read as a request.
    state.http.set_keep_alive_max_count(1);
    state.http.set_pre_routing_handler(
        [&state](const auto& request, auto& response) { return state.CheckSender(request, response); });
    state.http.Post(level_protocol::kPath,
                    [&state](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
                        state.Serve(response, read);
                    });

    const std::string& host = options.bindAddress;
    const int port = options.port == 0 ? state.http.bind_to_any_port(host)
                                       : (state.http.bind_to_port(host, options.port) ? options.port : -1);
    if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on {} port {}", host, options.port));
    address_ = fmt::format("http://{}:{}", host.find(':') == std::string::npos ? host : '[' + host + ']', port);

    state.listener = std::thread([&state] {
        state.http.listen_after_bind();
        state.listenerEnded = true;
    });
    // A stop that comes before the listener is running would be lost.
    while (!state.http.is_running() && !state.listenerEnded) std::this_thread::yield();
}

LevelServer::~LevelServer() {
    state_->http.stop();
    state_->listener.join();
}

std::string LevelServer::RandomToken() {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    constexpr int kLength = 32;
    std::random_device source;
    std::string token;
    for (int i = 0; i < kLength; ++i) token += kAlphabet[source() % kAlphabet.size()];
    return token;
}

}  // namespace tandril
