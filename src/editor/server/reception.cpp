#include "editor/server/reception.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tandril {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kEndOfLine = "\r\n";
// An empty line ends the head whichever way its lines end, although only a head whose every line ends in CR LF is
// taken.
constexpr std::string_view kBlankLine = "\n\n";
constexpr std::string_view kBlankLineAfterReturn = "\n\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// How every answer to a whole request begins. It goes out the moment the request is whole: a client that has closed
// its socket answers it with a reset, by which it is known to be gone before any answer is made for it, while one that
// has only closed its side for writing takes it and waits for the rest.
constexpr std::string_view kAnswerStart = "HTTP/1.1 ";
// The whole answer to a request that no thread can take: its start has gone already, and must not be left a fragment.
constexpr std::string_view kBusy = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::size_t kReadBlock = 16 << 10;
constexpr std::chrono::milliseconds kPollRetry{100};
constexpr int kBadRequest = 400;
// Every client of the level server says how long its body is, so a body sent in chunks is not taken.
constexpr int kLengthRequired = 411;
constexpr int kHeadTooLarge = 431;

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

std::string_view Reason(int status) {
    switch (status) {
        case kLengthRequired: return "Length Required";
        case kHeadTooLarge: return "Request Header Fields Too Large";
        default: return "Bad Request";
    }
}

// A reply made here, for a head that is refused before any answering thread sees it.
std::string Refusal(int status, const Reception::Limits& limits) {
    const std::string_view reason = Reason(status);
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       status, reason, limits.refusalType, limits.refusalBody.size(), limits.refusalBody);
}

void HangUp(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

// False when the client cannot be written to.
bool BeginAnswer(int socket) {
    return send(socket, kAnswerStart.data(), kAnswerStart.size(), MSG_DONTWAIT | MSG_NOSIGNAL) ==
           static_cast<ssize_t>(kAnswerStart.size());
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
    CloseAll();
    for (const int socket : arrivals_) close(socket);
    for (const Sending& answer : answers_) close(answer.socket);
    close(wake_);
}

void Reception::Admit(int socket) {
    {
        const std::lock_guard lock(arrivalsMutex_);
        arrivals_.push_back(socket);
    }
    Wake(wake_);
}

void Reception::Answer(int socket, std::string answer) {
    {
        const std::lock_guard lock(arrivalsMutex_);
        const std::size_t sent = answer.starts_with(kAnswerStart) ? kAnswerStart.size() : 0;
        answers_.push_back({.socket = socket, .bytes = std::move(answer), .sent = sent});
    }
    Wake(wake_);
}

void Reception::Run() {
    for (;;) {
        {
            const std::lock_guard lock(arrivalsMutex_);
            if (stopping_) return;
        }
        TakeArrivals();
        Poll();
        const Clock::time_point now = Clock::now();
        while (!waiting_.empty() && waiting_.front().deadline <= now) Close(waiting_.begin());
        while (!lingering_.empty() && lingering_.front().deadline <= now) Close(lingering_.begin());
        for (auto sending = sending_.begin(); sending != sending_.end();) {
            const auto next = std::next(sending);
            if (sending->deadline <= now) Close(sending);
            sending = next;
        }
    }
}

void Reception::TakeArrivals() {
    std::vector<int> arrived;
    std::vector<Sending> answers;
    {
        const std::lock_guard lock(arrivalsMutex_);
        arrived.swap(arrivals_);
        answers.swap(answers_);
    }
    for (const int socket : arrived) {
        waiting_.push_back({.socket = socket, .deadline = Clock::now() + limits_.deadline});
        DropOverWaitingLimit();
    }
    for (Sending& answer : answers) StartSending(answer.socket, std::move(answer.bytes), answer.sent);
    DropAnswersOverLimit();
}

// Waits for the first of: a client's bytes, room to send a client more, a new arrival, or the nearest deadline.
void Reception::Poll() {
    std::vector<pollfd> watched{{wake_, POLLIN, 0}};
    std::vector<std::list<Waiting>::iterator> readers;
    std::vector<std::list<Lingering>::iterator> discarders;
    std::vector<std::list<Sending>::iterator> senders;
    Clock::time_point nearest = Clock::time_point::max();
    for (auto waiting = waiting_.begin(); waiting != waiting_.end(); ++waiting) {
        watched.push_back({waiting->socket, POLLIN, 0});
        readers.push_back(waiting);
        nearest = std::min(nearest, waiting->deadline);
    }
    for (auto lingering = lingering_.begin(); lingering != lingering_.end(); ++lingering) {
        watched.push_back({lingering->socket, POLLIN, 0});
        discarders.push_back(lingering);
        nearest = std::min(nearest, lingering->deadline);
    }
    for (auto sending = sending_.begin(); sending != sending_.end(); ++sending) {
        watched.push_back({sending->socket, POLLOUT, 0});
        senders.push_back(sending);
        nearest = std::min(nearest, sending->deadline);
    }
    const int timeout = nearest == Clock::time_point::max() ? -1 : Milliseconds(nearest - Clock::now());
    if (poll(watched.data(), watched.size(), timeout) < 0) {
        if (errno == EINTR) return;
        // Not through Log, which belongs to the main thread. The clients are dropped rather than left hanging, and
        // the reception goes on for those that come next.
        std::perror("level server: waiting for clients");
        CloseAll();
        // A failure that lasts would otherwise keep this thread busy.
        std::this_thread::sleep_for(kPollRetry);
        return;
    }
    if (watched[0].revents != 0) Consume(wake_);
    for (std::size_t index = 0; index < readers.size(); ++index) {
        Waiting& waiting = *readers[index];
        if (watched[index + 1].revents == 0 || waiting.socket < 0) continue;
        const std::size_t before = waiting.bytes.size();
        const bool open = Read(waiting);
        requestBytes_ = requestBytes_ - before + waiting.bytes.size();
        if (!open) {
            Close(readers[index]);
        } else if (waiting.refusal != 0) {
            Refuse(readers[index]);
        } else if (waiting.hasHead && waiting.bytes.size() >= waiting.length) {
            requestBytes_ -= waiting.bytes.size();
            waiting.bytes.resize(waiting.length);
            if (!BeginAnswer(waiting.socket)) {
                HangUp(waiting.socket);
            } else if (!deliver_(waiting.socket, std::move(waiting.bytes))) {
                StartSending(waiting.socket, std::string(kBusy), kAnswerStart.size());
            }
            waiting_.erase(readers[index]);
        }
        // Checked after each read, since every client may have a whole request ready at once.
        while (requestBytes_ > limits_.maxRequestBytes) DropOldestWaiting();
    }
    std::erase_if(waiting_, [](const Waiting& waiting) { return waiting.socket < 0; });
    std::size_t next = readers.size() + 1;
    // Before the answers, whose end may close the longest lingering.
    for (const auto lingering : discarders) {
        if (watched[next++].revents != 0 && !Discard(*lingering)) Close(lingering);
    }
    for (const auto sending : senders) {
        if (watched[next++].revents == 0 || Send(*sending)) continue;
        if (sending->sent == sending->bytes.size()) {
            Linger(sending);
        } else {
            Close(sending);
        }
    }
    DropAnswersOverLimit();
}

bool Reception::Read(Waiting& waiting) {
    char block[kReadBlock];
    for (;;) {
        const ssize_t count = recv(waiting.socket, block, sizeof block, MSG_DONTWAIT);
        if (count == 0) return false;
        if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        waiting.bytes.append(block, static_cast<std::size_t>(count));
        if (!waiting.hasHead) ReadHead(waiting);
        if (!waiting.hasHead && waiting.bytes.size() > limits_.maxHeadBytes) waiting.refusal = kHeadTooLarge;
        if (waiting.refusal != 0 || (waiting.hasHead && waiting.bytes.size() >= waiting.length)) return true;
    }
}

// Finds the end of the head and the length of the body. A client that waits to be told to go on is told here, so the
// head that is handed on no longer asks.
void Reception::ReadHead(Waiting& waiting) {
    std::string& bytes = waiting.bytes;
    const std::size_t blank = std::min(bytes.find(kBlankLine), bytes.find(kBlankLineAfterReturn));
    if (blank == std::string::npos) return;
    std::size_t headEnd = blank + (bytes[blank + 1] == '\n' ? kBlankLine.size() : kBlankLineAfterReturn.size());
    // A head that ends beyond the limit is left unread, and so is refused like one that has not ended there, however
    // much of it came at once.
    if (headEnd > limits_.maxHeadBytes) return;
    waiting.hasHead = true;
    // The answering side reads a line only up to CR LF, so a line that ends in a bare line feed would be read there
    // with the next, and the body with the head.
    for (std::size_t feed = bytes.find('\n'); feed < headEnd; feed = bytes.find('\n', feed + 1)) {
        if (feed == 0 || bytes[feed - 1] != '\r') {
            waiting.refusal = kBadRequest;
            return;
        }
    }
    const std::size_t end = headEnd - kEndOfHead.size();
    std::size_t bodyLength = 0;
    bool hasLength = false;
    std::size_t expectLine = std::string::npos, expectLength = 0;
    for (std::size_t line = bytes.find(kEndOfLine) + kEndOfLine.size(); line < end;) {
        const std::size_t lineEnd = bytes.find(kEndOfLine, line);
        const std::string_view text = std::string_view(bytes).substr(line, lineEnd - line);
        const std::size_t colon = text.find(':');
        const std::string_view name = Trimmed(text.substr(0, colon));
        const std::string_view value = colon == std::string_view::npos ? "" : Trimmed(text.substr(colon + 1));
        if (IsNamed(name, "content-length")) {
            // Two lengths leave it open where the body ends.
            if (hasLength) waiting.refusal = kBadRequest;
            hasLength = true;
            const auto declared = DeclaredLength(value);
            bodyLength = declared && *declared <= limits_.maxBodyBytes ? *declared : 0;
        } else if (IsNamed(name, "transfer-encoding")) {
            waiting.refusal = kLengthRequired;
        } else if (IsNamed(name, "expect") && IsNamed(value, "100-continue")) {
            expectLine = line;
            expectLength = lineEnd + kEndOfLine.size() - line;
        }
        line = lineEnd + kEndOfLine.size();
    }
    if (waiting.refusal != 0) return;
    if (expectLine != std::string::npos) {
        bytes.erase(expectLine, expectLength);
        headEnd -= expectLength;
        if (bytes.size() < headEnd + bodyLength)
            send(waiting.socket, kContinue.data(), kContinue.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    waiting.length = headEnd + bodyLength;
    bytes.reserve(waiting.length);
}

bool Reception::Send(Sending& sending) {
    for (;;) {
        const ssize_t sent = send(sending.socket, sending.bytes.data() + sending.sent,
                                  sending.bytes.size() - sending.sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        sending.sent += static_cast<std::size_t>(sent);
        sending.deadline = Clock::now() + limits_.sendingStall;
        if (sending.sent == sending.bytes.size()) return false;
    }
}

bool Reception::Discard(Lingering& lingering) {
    char block[kReadBlock];
    for (;;) {
        const ssize_t count = recv(lingering.socket, block, std::min(sizeof block, lingering.left), MSG_DONTWAIT);
        if (count == 0) return false;
        if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        lingering.left -= static_cast<std::size_t>(count);
        if (lingering.left == 0) return false;
    }
}

void Reception::Refuse(std::list<Waiting>::iterator waiting) {
    const int socket = waiting->socket;
    const int status = waiting->refusal;
    requestBytes_ -= waiting->bytes.size();
    waiting_.erase(waiting);
    StartSending(socket, Refusal(status, limits_));
}

void Reception::StartSending(int socket, std::string answer, std::size_t sent) {
    answerBytes_ += answer.size();
    sending_.push_back(
        {.socket = socket, .bytes = std::move(answer), .sent = sent, .deadline = Clock::now() + limits_.sendingStall});
}

// Tells the client that no more is coming, and waits for it to close.
void Reception::Linger(std::list<Sending>::iterator sending) {
    const int socket = sending->socket;
    answerBytes_ -= sending->bytes.size();
    sending_.erase(sending);
    shutdown(socket, SHUT_WR);
    lingering_.push_back({.socket = socket,
                          .deadline = Clock::now() + limits_.deadline,
                          .left = limits_.maxHeadBytes + limits_.maxBodyBytes});
    DropOverWaitingLimit();
}

// A lingering connection has had its answer, so it goes before any that still waits for one. Called only where no walk
// over either list holds places in it.
void Reception::DropOverWaitingLimit() {
    while (waiting_.size() + lingering_.size() > limits_.maxWaiting) {
        if (lingering_.empty()) {
            Close(waiting_.begin());
        } else {
            Close(lingering_.begin());
        }
    }
}

// The newest answer is kept, so that one large answer still goes out.
void Reception::DropAnswersOverLimit() {
    while (answerBytes_ > limits_.maxAnswerBytes && sending_.size() > 1) Close(sending_.begin());
}

// Closes the connection but leaves its place, which a loop over them may still hold, to be erased after.
void Reception::DropOldestWaiting() {
    const auto oldest = std::ranges::find_if(waiting_, [](const Waiting& waiting) { return waiting.socket >= 0; });
    requestBytes_ -= oldest->bytes.size();
    HangUp(oldest->socket);
    oldest->socket = -1;
    std::string().swap(oldest->bytes);
}

void Reception::Close(std::list<Waiting>::iterator waiting) {
    requestBytes_ -= waiting->bytes.size();
    if (waiting->socket >= 0) HangUp(waiting->socket);
    waiting_.erase(waiting);
}

void Reception::Close(std::list<Sending>::iterator sending) {
    answerBytes_ -= sending->bytes.size();
    HangUp(sending->socket);
    sending_.erase(sending);
}

void Reception::Close(std::list<Lingering>::iterator lingering) {
    HangUp(lingering->socket);
    lingering_.erase(lingering);
}

void Reception::CloseAll() {
    while (!waiting_.empty()) Close(waiting_.begin());
    while (!sending_.empty()) Close(sending_.begin());
    while (!lingering_.empty()) Close(lingering_.begin());
}

}  // namespace tandril
