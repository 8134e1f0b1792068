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

/// Holds new connections until each has sent its whole request, and sends each answer once it is made, all of them
/// on one thread of its own, so that a client that sends or reads slowly, or not at all, holds no thread that answers
/// requests. A connection that has not sent its request by the deadline is closed, and so is one that takes no byte of
/// its answer for too long. When too many wait, or what they hold grows too large, the one that has waited longest is
/// closed. Once an answer has gone whole, what the client still sends is read and thrown away until it closes, for no
/// longer than the deadline and no more than a request may hold, since closing with bytes unread would reset the
/// connection and might lose the answer to a client that is still sending its request. Those connections count among
/// the waiting ones, and are closed before any of them, longest lingering first.
class Reception {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        /// From the moment a connection is taken in.
        Clock::duration deadline;
        /// Those whose request is coming and those lingering after their answer, together.
        std::size_t maxWaiting;
        /// The request line and the headers.
        std::size_t maxHeadBytes;
        /// A longer body is not waited for: the request is handed on with its head alone, to be refused.
        std::size_t maxBodyBytes;
        /// All that has come of the requests still coming, together.
        std::size_t maxRequestBytes;
        /// An answer whose client takes none of it for this long is dropped.
        Clock::duration sendingStall;
        /// All of the answers not yet taken, together.
        std::size_t maxAnswerBytes;
        /// The body of a refusal made here, with the type of its content.
        std::string refusalBody;
        std::string refusalType;
    };
    /// Takes over the socket, with the request as it came, up to the end of its body; or false when it cannot take it
    /// now, and the client is then told that the server is busy.
    using Deliver = std::function<bool(int socket, std::string request)>;

    Reception(const Limits& limits, Deliver deliver);
    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;
    /// Closes every connection still waiting, and every one whose answer is not yet sent.
    ~Reception();

    /// Takes over a connection. Any thread may call it.
    void Admit(int socket);
    /// Takes over a connection to send it the whole answer, and then close it. Any thread may call it. The start of
    /// the status line has gone already, as soon as the request was whole.
    void Answer(int socket, std::string answer);

private:
    struct Waiting {
        int socket;
        Clock::time_point deadline;
        std::string bytes;
        /// Known once the head is whole.
        std::size_t length = 0;
        bool hasHead = false;
        /// Set when the head is refused here, with the status to answer.
        int refusal = 0;
    };
    struct Sending {
        int socket;
        std::string bytes;
        std::size_t sent = 0;
        /// Moves on with every byte the client takes.
        Clock::time_point deadline;
    };
    /// A connection whose answer has gone whole, closed for writing.
    struct Lingering {
        int socket;
        Clock::time_point deadline;
        /// Still to be read and thrown away before it is closed regardless.
        std::size_t left;
    };

    void Run();
    void TakeArrivals();
    void Poll();
    /// False when the connection is to be closed.
    bool Read(Waiting& waiting);
    void ReadHead(Waiting& waiting);
    /// False when the connection is done with, sent whole or to be closed.
    bool Send(Sending& sending);
    /// False when the connection is to be closed.
    bool Discard(Lingering& lingering);
    void Refuse(std::list<Waiting>::iterator waiting);
    /// `sent` of its bytes have gone already.
    void StartSending(int socket, std::string answer, std::size_t sent = 0);
    void Linger(std::list<Sending>::iterator sending);
    void DropAnswersOverLimit();
    /// Beyond as many as may wait, lingering ones included, the oldest lingering goes, and then the oldest waiting.
    void DropOverWaitingLimit();
    void DropOldestWaiting();
    void Close(std::list<Waiting>::iterator waiting);
    void Close(std::list<Sending>::iterator sending);
    void Close(std::list<Lingering>::iterator lingering);
    void CloseAll();

    const Limits limits_;
    const Deliver deliver_;
    const int wake_;
    std::mutex arrivalsMutex_;
    std::vector<int> arrivals_;
    std::vector<Sending> answers_;
    bool stopping_ = false;
    std::list<Waiting> waiting_;      // the longest-waiting first
    std::list<Sending> sending_;      // likewise
    std::list<Lingering> lingering_;  // likewise
    std::size_t requestBytes_ = 0;
    std::size_t answerBytes_ = 0;
    std::thread thread_;
};

}  // namespace tandril
