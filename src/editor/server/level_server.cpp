#include "editor/server/level_server.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "editor/server/level_api.h"
#include "editor/server/protocol.h"
#include "editor/server/reception.h"

namespace tandril {
namespace {

using Status = LevelStore::Status;

using Clock = Reception::Clock;

// Escaping can make a record three times as long.
constexpr std::size_t kMaxRequestBytes = 3 * LevelStore::kMaxRecordBytes + 4096;
constexpr std::size_t kMaxHeadBytes = 16 << 10;
constexpr const char* kJsonType = "application/json";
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
    response.set_content(answer, kJsonType);
}

// The library's own default would let a second server listen on the same port.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// The address of either end of a connection, as numbers.
template <typename Ask>
std::string AddressOf(int socket, Ask ask, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST] = "", service[NI_MAXSERV] = "";
    if (ask(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV);
    port = std::atoi(service);
    return host;
}

// A request that has come whole, read from memory, and its answer, written to memory.
class HeldRequest final : public httplib::Stream {
public:
    HeldRequest(int socket, std::string request) : socket_(socket), request_(std::move(request)) {}

    bool is_readable() const override { return read_ < request_.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, std::size_t size) override {
        const std::size_t count = std::min(size, request_.size() - read_);
        std::copy_n(request_.data() + read_, count, bytes);
        read_ += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, std::size_t size) override {
        answer_.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = AddressOf(socket_, getpeername, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = AddressOf(socket_, getsockname, port);
    }
    socket_t socket() const override { return socket_; }

    std::string TakeAnswer() { return std::move(answer_); }

private:
    const int socket_;
    const std::string request_;
    std::size_t read_ = 0;
    std::string answer_;
};

// True once the connection has been reset or has failed. A client that has only closed its side for writing, as many
// scripts do once their request is sent, still waits for its answer; one that has closed its socket has answered the
// start of its answer, which the reception sends at once, with a reset.
bool HasGone(int socket) {
    pollfd watched{socket, 0, 0};
    return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLHUP | POLLERR)) != 0;
}

void Drop(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

// Threads that answer whole requests, from a queue of bounded length. A request beyond it is not taken, and one still
// queued when they stop is closed unanswered.
class Answerers {
public:
    using Answer = std::function<void(int socket, std::string request)>;

    explicit Answerers(Answer answer) : answer_(std::move(answer)) {
        for (int i = 0; i < LevelServer::kAnswerThreads; ++i) threads_.emplace_back([this] { Run(); });
    }
    Answerers(const Answerers&) = delete;
    Answerers& operator=(const Answerers&) = delete;
    ~Answerers() { Stop(); }

    /// False, leaving the socket to the caller, when there is no room for it.
    bool Enqueue(int socket, std::string request) {
        const std::lock_guard lock(mutex_);
        if (stopping_ || queued_.size() >= LevelServer::kMaxQueuedRequests) return false;
        queued_.push_back({socket, std::move(request)});
        ready_.notify_one();
        return true;
    }

    /// Waits only for the answers being made.
    void Stop() {
        std::deque<Job> unstarted;
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            unstarted.swap(queued_);
        }
        ready_.notify_all();
        for (const Job& job : unstarted) Drop(job.socket);
        for (std::thread& thread : threads_)
            if (thread.joinable()) thread.join();
    }

private:
    struct Job {
        int socket;
        std::string request;
    };

    void Run() {
        for (;;) {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
            if (stopping_) return;
            Job job = std::move(queued_.front());
            queued_.pop_front();
            lock.unlock();
            answer_(job.socket, std::move(job.request));
        }
    }

    const Answer answer_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Job> queued_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// Hands each accepted connection to the reception, on the thread that accepted it, and answers only whole requests
// on its threads, so that no client can hold one of them while it takes its time.
class GuardedHttp final : public httplib::Server {
public:
    GuardedHttp() : answerers_([this](int socket, std::string request) { Answer(socket, std::move(request)); }) {
        const Reception::Limits limits{.deadline = LevelServer::kRequestDeadline,
                                       .maxWaiting = LevelServer::kMaxWaitingClients,
                                       .maxHeadBytes = kMaxHeadBytes,
                                       .maxBodyBytes = kMaxRequestBytes,
                                       .maxRequestBytes = LevelServer::kMaxWaitingBytes,
                                       .sendingStall = LevelServer::kAnswerStall,
                                       .maxAnswerBytes = LevelServer::kMaxUnsentBytes,
                                       .refusalBody = StatusAnswer(Status::bad_input),
                                       .refusalType = kJsonType};
        try {
            reception_ = std::make_unique<Reception>(limits, [this](int socket, std::string request) {
                return answerers_.Enqueue(socket, std::move(request));
            });
        } catch (...) {
            // Its threads must not outlive it.
            answerers_.Stop();
            throw;
        }
        new_task_queue = [] { return new AtOnce; };
    }
    // The answers being made still go to the reception, and what comes after to nobody.
    ~GuardedHttp() override {
        answerers_.Stop();
        reception_.reset();
    }

private:
    struct AtOnce final : httplib::TaskQueue {
        void enqueue(std::function<void()> task) override { task(); }
        void shutdown() override {}
    };

    bool process_and_close_socket(socket_t socket) override {
        reception_->Admit(socket);
        return true;
    }

    void Answer(int socket, std::string request) {
        // A client that has gone while its request waited is not answered, which would only keep others waiting.
        if (HasGone(socket)) return Drop(socket);
        HeldRequest held(socket, std::move(request));
        bool closed = false;
        process_request(held, true, closed, nullptr);
        reception_->Answer(socket, held.TakeAnswer());
    }

    Answerers answerers_;
    std::unique_ptr<Reception> reception_;
};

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
    GuardedHttp http;
    std::thread listener;
    std::atomic<bool> listenerEnded = false;
};

LevelServer::LevelServer(const Options& options) {
    if (options.token.empty()) throw std::runtime_error("The level server needs a token: set TANDRIL_LEVEL_TOKEN");
    state_ = std::make_unique<State>(options);
    State& state = *state_;

    // The last socket made is the one that is bound.
    int listening = -1;
    state.http.set_socket_options([&listening](socket_t socket) {
        AllowQuickRestart(socket);
        listening = socket;
    });
    state.http.set_payload_max_length(kMaxRequestBytes);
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
    // The library waits for only a handful of connections not yet accepted, so a burst of them would be made to try
    // again a second later.
    listen(listening, SOMAXCONN);
    state.http.set_socket_options(AllowQuickRestart);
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
