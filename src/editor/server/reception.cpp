#include "editor/server/reception.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tandril {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kEndOfLine = "\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::size_t kReadBlock = 16 << 10;

std::string_view Trimmed(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? "" : text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

bool IsNamed(std::string_view text, std::string_view name) {
    return std::ranges::equal(text, name,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

/// The length of the body that the head declares; none when it declares none that can be read.
std::optional<std::size_t> DeclaredLength(std::string_view value) {
    if (value.empty() || value.size() > 12 || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoull(std::string(value));
}

void Wake(int eventFile) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(eventFile, &one, sizeof one);
}

void Consume(int eventFile) {
    std::uint64_t wakes = 0;
    [[maybe_unused]] const auto read = ::read(eventFile, &wakes, sizeof wakes);
}

int Milliseconds(Reception::Clock::duration duration) {
    using namespace std::chrono;
    return static_cast<int>(std::clamp<long long>(ceil<milliseconds>(duration).count(), 0, 60'000));
}

}  // namespace

Reception::Reception(const Limits& limits, Deliver deliver)
    : limits_(limits), deliver_(std::move(deliver)), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wake_ < 0) throw std::runtime_error("The level server cannot wait for its clients");
    thread_ = std::thread([this] { Run(); });
}

Reception::~Reception() {
    {
        const std::lock_guard lock(arrivalsMutex_);
        stopping_ = true;
    }
    Wake(wake_);
    thread_.join();
    while (!waiting_.empty()) Close(waiting_.begin());
    for (const int socket : arrivals_) close(socket);
    close(wake_);
}

void Reception::Admit(int socket) {
    {
        const std::lock_guard lock(arrivalsMutex_);
        arrivals_.push_back(socket);
    }
    Wake(wake_);
}

void Reception::Run() {
    std::vector<pollfd> watched;
    std::vector<std::list<Waiting>::iterator> owners;
    for (;;) {
        {
            const std::lock_guard lock(arrivalsMutex_);
            if (stopping_) return;
        }
        TakeArrivals();
        watched.assign(1, {wake_, POLLIN, 0});
        owners.clear();
        for (auto waiting = waiting_.begin(); waiting != waiting_.end(); ++waiting) {
            watched.push_back({waiting->socket, POLLIN, 0});
            owners.push_back(waiting);
        }
        const int timeout = waiting_.empty() ? -1 : Milliseconds(waiting_.front().deadline - Clock::now());
        if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) {
            // Not through Log, which belongs to the main thread.
            std::perror("level server: waiting for clients");
            return;
        }
        if (watched[0].revents != 0) Consume(wake_);
        for (std::size_t index = 0; index < owners.size(); ++index) {
            if (watched[index + 1].revents == 0) continue;
            Waiting& waiting = *owners[index];
            if (!Read(waiting)) {
                Close(owners[index]);
            } else if (waiting.hasHead && waiting.bytes.size() >= waiting.length) {
                waiting.bytes.resize(waiting.length);
                deliver_(waiting.socket, std::move(waiting.bytes));
                waiting_.erase(owners[index]);
            }
        }
        const Clock::time_point now = Clock::now();
        while (!waiting_.empty() && waiting_.front().deadline <= now) Close(waiting_.begin());
    }
}

void Reception::TakeArrivals() {
    std::vector<int> arrived;
    {
        const std::lock_guard lock(arrivalsMutex_);
        arrived.swap(arrivals_);
    }
    for (const int socket : arrived) {
        waiting_.push_back({.socket = socket, .deadline = Clock::now() + limits_.deadline});
        if (waiting_.size() > limits_.maxWaiting) Close(waiting_.begin());
    }
}

bool Reception::Read(Waiting& waiting) {
    char block[kReadBlock];
    for (;;) {
        const ssize_t count = recv(waiting.socket, block, sizeof block, MSG_DONTWAIT);
        if (count == 0) return false;
        if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        waiting.bytes.append(block, static_cast<std::size_t>(count));
        if (!waiting.hasHead) ReadHead(waiting);
        if (!waiting.hasHead && waiting.bytes.size() > limits_.maxHeadBytes) return false;
        if (waiting.hasHead && waiting.bytes.size() >= waiting.length) return true;
    }
}

// Finds the end of the head and the length of the body. A client that waits to be told to go on is told here, so the
// head that is handed on no longer asks.
void Reception::ReadHead(Waiting& waiting) {
    std::string& bytes = waiting.bytes;
    const std::size_t end = bytes.find(kEndOfHead);
    if (end == std::string::npos) return;
    std::size_t headEnd = end + kEndOfHead.size();
    std::size_t bodyLength = 0;
    std::size_t expectLine = std::string::npos, expectLength = 0;
    for (std::size_t line = bytes.find(kEndOfLine) + kEndOfLine.size(); line < end;) {
        const std::size_t lineEnd = bytes.find(kEndOfLine, line);
        const std::string_view text = std::string_view(bytes).substr(line, lineEnd - line);
        const std::size_t colon = text.find(':');
        const std::string_view name = Trimmed(text.substr(0, colon));
        const std::string_view value = colon == std::string_view::npos ? "" : Trimmed(text.substr(colon + 1));
        if (IsNamed(name, "content-length")) {
            const auto declared = DeclaredLength(value);
            bodyLength = declared && *declared <= limits_.maxBodyBytes ? *declared : 0;
        } else if (IsNamed(name, "expect") && IsNamed(value, "100-continue")) {
            expectLine = line;
            expectLength = lineEnd + kEndOfLine.size() - line;
        }
        line = lineEnd + kEndOfLine.size();
    }
    if (expectLine != std::string::npos) {
        bytes.erase(expectLine, expectLength);
        headEnd -= expectLength;
        if (bytes.size() < headEnd + bodyLength)
            send(waiting.socket, kContinue.data(), kContinue.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    waiting.hasHead = true;
    waiting.length = headEnd + bodyLength;
}

void Reception::Close(std::list<Waiting>::iterator waiting) {
    shutdown(waiting->socket, SHUT_RDWR);
    close(waiting->socket);
    waiting_.erase(waiting);
}

}  // namespace tandril
