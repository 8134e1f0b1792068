#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "editor/server/level_server.h"
#include "editor/server/level_store.h"
#include "editor/server/protocol.h"
#include "engine/net/http.h"
#include "engine/storage/json.h"
#include "support/temp_folder.h"

namespace tandril {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSlowClients = 40;
constexpr int kIdleClients = 200;
// More than there are threads to answer, each asking for an answer larger than what its socket can hold.
constexpr int kNonReadingClients = LevelServer::kAnswerThreads + 2;
constexpr int kBigTiles = 12;
constexpr int kSmallReceiveBuffer = 2048;

void ConnectTo(int socket, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

int NewSocket() {
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

int Connect(int port) {
    const int socket = NewSocket();
    ConnectTo(socket, port);
    return socket;
}

// Every file of this process, the server's included, leaving out the folder that lists them.
std::size_t OpenFiles() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {})) - 1;
}

void Send(int socket, std::string_view bytes) {
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// Waits for room to send it all; false when the connection fails first, as one that has been reset does.
bool SendWhole(int socket, std::string_view bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t count = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

// True once the other end has closed it.
bool IsClosed(int socket) {
    pollfd wanted{socket, POLLIN, 0};
    if (poll(&wanted, 1, 0) == 0) return false;
    char byte = 0;
    return recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
}

int PortOf(const LevelServer& server) {
    const std::string& address = server.Address();
    return std::stoi(address.substr(address.rfind(':') + 1));
}

std::string Request(std::string_view body, std::string_view headers = "") {
    return fmt::format("POST {}?{}=token HTTP/1.1\r\nHost: level\r\n{}Content-Length: {}\r\n\r\n{}",
                       level_protocol::kPath, level_protocol::kTokenKey, headers, body.size(), body);
}

// All that comes until the server closes, or what came before the time ran out.
std::string ReadAll(int socket, Clock::duration wait) {
    const Clock::time_point giveUp = Clock::now() + wait;
    std::string bytes;
    char block[64 << 10];
    while (Clock::now() < giveUp) {
        pollfd wanted{socket, POLLIN, 0};
        if (poll(&wanted, 1, 100) == 0) continue;
        const ssize_t count = recv(socket, block, sizeof block, 0);
        if (count <= 0) break;
        bytes.append(block, static_cast<std::size_t>(count));
    }
    return bytes;
}

// Tiles near the largest a record may be, so that loading them all takes a while and makes a long answer.
void AddBigTiles(const TempFolder& folder) {
    LevelStore store(folder.Path());
    const std::string filler(LevelStore::kMaxRecordBytes - 1024, 'a');
    for (int tile = 0; tile < kBigTiles; ++tile)
        ASSERT_EQ(store.Add(fmt::format("big {}", tile), R"({"Type":"RunA","x":")" + filler + "\"}", true),
                  LevelStore::Status::success);
}

const std::string kLoadAllBody = fmt::format("{}={}", level_protocol::kFunctionField, "level%2FloadAll");

// Clients on loopback that take their time: some send the start of a request and then a byte now and again, the rest
// nothing at all.
TEST(LevelServerClients, SlowOrIdleOnesHoldUpNoOneAndAreDroppedAtTheDeadline) {
    TempFolder folder;
    const LevelServer server{{folder.Path(), "token"}};
    const std::string& address = server.Address();
    const int port = PortOf(server);
    std::vector<int> slow, idle;
    for (int client = 0; client < kSlowClients; ++client) {
        slow.push_back(Connect(port));
        Send(slow.back(),
             fmt::format("POST {}?{}=token HTTP/1.1\r\nHost: level", level_protocol::kPath, level_protocol::kTokenKey));
    }
    for (int client = 0; client < kIdleClients; ++client) idle.push_back(Connect(port));

    HttpForm form;
    form.AddField(level_protocol::kFunctionField, level_protocol::kLoadAll);
    const Clock::time_point asked = Clock::now();
    const HttpRequestPtr all = HttpRequest::Post(
        fmt::format("{}{}?{}=token", address, level_protocol::kPath, level_protocol::kTokenKey), form);
    all->reachesLoopbackOffline = true;
    all->timeoutSeconds = 10;
    all->Send();
    while (!all->IsDone()) Http::Settle(10);
    // Answered before the deadline has dropped any of them, so that none of them stood in its way.
    EXPECT_TRUE(std::ranges::none_of(slow, IsClosed));
    EXPECT_TRUE(std::ranges::none_of(idle, IsClosed));
    const auto answer = JsonNode::TryParse(all->Body());
    EXPECT_TRUE(answer && (*answer)[level_protocol::kResult][level_protocol::kStatusMember].Text() == "success");

    // A byte a second would keep a timeout of each read from ever running out.
    std::vector<int> open = slow;
    open.insert(open.end(), idle.begin(), idle.end());
    const Clock::time_point giveUp = asked + LevelServer::kRequestDeadline + 3s;
    while (!open.empty() && Clock::now() < giveUp) {
        for (const int socket : slow) Send(socket, "x");
        std::this_thread::sleep_for(1s);
        std::erase_if(open, IsClosed);
    }
    EXPECT_THAT(open, testing::IsEmpty());
    for (const int socket : slow) close(socket);
    for (const int socket : idle) close(socket);
}

// Clients that ask for every record and never read the answer hold no thread that answers, and stopping the server
// waits for none of them.
TEST(LevelServerClients, OnesThatDoNotReadTheirAnswerHoldUpNoOne) {
    TempFolder folder;
    AddBigTiles(folder);
    auto server = std::make_unique<LevelServer>(LevelServer::Options{folder.Path(), "token"});
    const int port = PortOf(*server);
    std::vector<int> nonReading;
    for (int client = 0; client < kNonReadingClients; ++client) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &kSmallReceiveBuffer, sizeof kSmallReceiveBuffer);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        Send(socket, Request(kLoadAllBody));
        nonReading.push_back(socket);
    }
    // Until each has begun to receive its answer, which a thread held by another would never start.
    const Clock::time_point giveUp = Clock::now() + LevelServer::kAnswerStall / 2;
    for (std::size_t client = 0; client < nonReading.size(); ++client) {
        pollfd wanted{nonReading[client], POLLIN, 0};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(giveUp - Clock::now()).count();
        ASSERT_EQ(poll(&wanted, 1, static_cast<int>(std::max<long long>(left, 0))), 1)
            << "client " << client << " was never sent any of its answer";
    }

    const int reader = Connect(port);
    Send(reader, Request(kLoadAllBody));
    const std::string answer = ReadAll(reader, 3 * LevelServer::kAnswerStall);
    EXPECT_GT(answer.size(), kBigTiles * (LevelStore::kMaxRecordBytes - 1024));
    EXPECT_THAT(answer, testing::EndsWith(R"("m":"success"}})"));
    close(reader);
    // The honest answer came while the others still held theirs: had it waited for a thread that a stalled client
    // let go, that client would have been dropped first, its answer cut short.
    for (std::size_t client = 0; client < nonReading.size(); ++client)
        EXPECT_THAT(ReadAll(nonReading[client], 3 * LevelServer::kAnswerStall), testing::EndsWith(R"("m":"success"}})"))
            << "client " << client;

    const Clock::time_point stopping = Clock::now();
    server.reset();
    EXPECT_LT(Clock::now() - stopping, LevelServer::kAnswerStall);
    for (const int socket : nonReading) close(socket);
}

// Clients that ask for every record and go at once: more of them than can be queued would leave no room for one that
// stays, were each still answered.
TEST(LevelServerClients, OnesThatHaveGoneAreNotAnswered) {
    TempFolder folder;
    AddBigTiles(folder);
    const LevelServer server{{folder.Path(), "token"}};
    const int port = PortOf(server);
    constexpr std::size_t kGone = LevelServer::kMaxQueuedRequests + LevelServer::kAnswerThreads + 8;
    for (std::size_t client = 0; client < kGone; ++client) {
        const int socket = Connect(port);
        Send(socket, Request(kLoadAllBody));
        close(socket);
    }
    const int reader = Connect(port);
    Send(reader, Request(kLoadAllBody));
    EXPECT_THAT(ReadAll(reader, 3 * LevelServer::kAnswerStall), testing::EndsWith(R"("m":"success"}})"));
    close(reader);
}

// Clients that close their side for writing once their request is sent, as many scripts do, still wait for the answer;
// one that does so before its request is whole has sent all it ever will.
TEST(LevelServerClients, OnesThatCloseOnlyTheirSideForWritingAreAnsweredOnceTheirRequestIsWhole) {
    TempFolder folder;
    const LevelServer server{{folder.Path(), "token"}};
    const int port = PortOf(server);
    const auto halfClosed = [port](std::string_view request) {
        const int socket = Connect(port);
        Send(socket, request);
        shutdown(socket, SHUT_WR);
        std::string answer = ReadAll(socket, 3s);
        close(socket);
        return answer;
    };
    const std::string add =
        fmt::format("{}=level%2Fadd&n=half&t=1&d=%7B%22Type%22%3A%22RunA%22%7D", level_protocol::kFunctionField);
    EXPECT_THAT(halfClosed(Request(add)), testing::EndsWith(R"({"fR":{"m":"success"}})"));
    const std::string loadAll = halfClosed(Request(kLoadAllBody));
    EXPECT_THAT(loadAll, testing::StartsWith("HTTP/1.1 200 OK"));
    EXPECT_THAT(loadAll, testing::HasSubstr(R"("half":)"));
    EXPECT_THAT(loadAll, testing::EndsWith(R"("m":"success"}})"));
    const std::string whole = Request(kLoadAllBody);
    EXPECT_EQ(halfClosed(whole.substr(0, whole.size() - 1)), "");
}

// More clients at once than there are threads to answer and room to wait for one: those beyond are told that the
// server is busy, in a whole answer, and the start of it that goes out as soon as a request is whole is never all.
TEST(LevelServerClients, OnesBeyondTheQueueAreToldInAWholeAnswerThatTheServerIsBusy) {
    TempFolder folder;
    const LevelServer server{{folder.Path(), "token"}};
    const int port = PortOf(server);
    constexpr std::size_t kClients = LevelServer::kMaxQueuedRequests + LevelServer::kAnswerThreads + 40;
    std::vector<int> clients;
    for (std::size_t client = 0; client < kClients; ++client) clients.push_back(Connect(port));
    for (const int socket : clients) Send(socket, Request(kLoadAllBody));
    int busy = 0;
    for (std::size_t client = 0; client < clients.size(); ++client) {
        const std::string answer = ReadAll(clients[client], 3 * LevelServer::kAnswerStall);
        if (answer.starts_with("HTTP/1.1 503 Service Unavailable\r\n")) {
            ++busy;
            EXPECT_THAT(answer, testing::EndsWith("Content-Length: 0\r\nConnection: close\r\n\r\n")) << client;
        } else {
            EXPECT_THAT(answer, testing::EndsWith(R"("m":"success"}})")) << client << ": " << answer.substr(0, 40);
        }
        close(clients[client]);
    }
    EXPECT_GT(busy, 0);
}

// Clients that each send all but the last byte of a long request: past the reception's budget, the oldest go first.
TEST(LevelServerClients, NearlyWholeRequestsAreHeldOnlyUpToTheBudget) {
    TempFolder folder;
    const LevelServer server{{folder.Path(), "token"}};
    const int port = PortOf(server);
    const std::string body(3 * LevelStore::kMaxRecordBytes, 'a');
    const std::string request = Request(body).substr(0, Request(body).size() - 1);
    const std::size_t held = LevelServer::kMaxWaitingBytes / request.size();
    constexpr int kOverBudget = 4;
    std::vector<int> clients;
    for (std::size_t client = 0; client < held + kOverBudget; ++client) {
        clients.push_back(Connect(port));
        ASSERT_TRUE(SendWhole(clients.back(), request));
    }
    const Clock::time_point giveUp = Clock::now() + 2s;
    while (std::ranges::count_if(clients, IsClosed) < kOverBudget && Clock::now() < giveUp)
        std::this_thread::sleep_for(10ms);
    std::vector<bool> closed;
    std::ranges::transform(clients, std::back_inserter(closed), IsClosed);
    std::vector<bool> expected(clients.size(), false);
    std::fill_n(expected.begin(), kOverBudget, true);
    EXPECT_EQ(closed, expected);
    for (const int socket : clients) close(socket);
}

// Clients that have had their answer and do not close keep their place among those that wait only until another needs
// it, and give it up before any client still waiting for an answer: otherwise, with as many of each as may wait, a
// server short of files would take no new client until the answered ones timed out.
TEST(LevelServerClients, AnsweredOnesThatStayGiveWayToNewOnes) {
    TempFolder folder;
    const LevelServer server{{folder.Path(), "token"}};
    const int port = PortOf(server);
    constexpr std::size_t kIdle = 32;
    // Beyond the files in use once the budget is full, for the new connections that the server takes before it has
    // let go of as many.
    constexpr std::size_t kSpareFiles = 8;
    static_assert(kSpareFiles < kIdle);
    rlimit original{};
    getrlimit(RLIMIT_NOFILE, &original);
    const rlim_t needed = 2 * (LevelServer::kMaxWaitingClients + kIdle + 1) + 64;
    if (original.rlim_max < needed) GTEST_SKIP() << "needs " << needed << " open files";
    const rlimit roomy{std::max(original.rlim_cur, needed), original.rlim_max};
    setrlimit(RLIMIT_NOFILE, &roomy);

    // A request quickly answered, as the budget takes many.
    const std::string request = Request(fmt::format("{}=level%2Fdelete&{}=nobody&{}=1", level_protocol::kFunctionField,
                                                    level_protocol::kNameField, level_protocol::kIsTileField));
    constexpr std::string_view kAnswerEnd = R"({"fR":{"m":"not_found"}})";
    std::vector<int> answered;
    Clock::time_point firstAnswered;
    for (std::size_t client = 0; client < LevelServer::kMaxWaitingClients; ++client) {
        answered.push_back(Connect(port));
        Send(answered.back(), request);
        const std::string answer = ReadAll(answered.back(), 3s);
        if (client == 0) firstAnswered = Clock::now();
        if (!answer.ends_with(kAnswerEnd)) {
            ADD_FAILURE() << "client " << client << " was not answered: " << answer.substr(0, 40);
            break;
        }
    }
    // Made before the files run short, so that only the server lacks any.
    std::vector<int> idle(kIdle);
    std::ranges::generate(idle, NewSocket);
    const int fresh = NewSocket();
    const rlimit tight{OpenFiles() + kSpareFiles, original.rlim_max};
    setrlimit(RLIMIT_NOFILE, &tight);
    for (const int socket : idle) ConnectTo(socket, port);
    ConnectTo(fresh, port);
    Send(fresh, request);
    // Before the first answered client could have timed out and so made room.
    EXPECT_THAT(ReadAll(fresh, firstAnswered + LevelServer::kRequestDeadline - Clock::now()),
                testing::EndsWith(kAnswerEnd));
    EXPECT_TRUE(std::ranges::none_of(idle, IsClosed));
    setrlimit(RLIMIT_NOFILE, &original);
    close(fresh);
    for (const int socket : idle) close(socket);
    for (const int socket : answered) close(socket);
}

// The reception reads a head however it comes, and answers those that it cannot take itself, even to a client that
// goes on sending after it has been refused: that one is still read, so that its connection is not reset.
TEST(LevelServerClients, RequestsAreReadWholeHoweverTheyCome) {
    TempFolder folder;
    const LevelServer server{{folder.Path(), "token"}};
    const int port = PortOf(server);
    const std::string loadAll = Request(kLoadAllBody);
    const std::size_t headEnd = loadAll.find("\r\n\r\n");
    const std::string expecting = Request(kLoadAllBody, "Expect: 100-continue\r\n");
    const std::string tooLong = fmt::format("Content-Length: {}\r\n", 2 * LevelStore::kMaxRecordBytes * 3);
    const std::string twoLengths =
        Request(kLoadAllBody, fmt::format("Content-Length: {}\r\n", kLoadAllBody.size() + 4));
    const std::string longHeader = fmt::format("X-Filler: {}\r\n", std::string(20 << 10, 'a'));
    const std::string longHead = Request(kLoadAllBody, longHeader);
    std::vector<std::string> longHeadInBlocks;
    for (std::size_t start = 0; start < longHead.size(); start += 4096)
        longHeadInBlocks.push_back(longHead.substr(start, 4096));
    const std::string bodyBlock(64 << 10, 'a');
    const std::string chunked = fmt::format("POST {}?{}=token HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
                                            level_protocol::kPath, level_protocol::kTokenKey);
    const std::string twoLongLengths =
        fmt::format("POST {}?{}=token HTTP/1.1\r\nContent-Length: {}\r\nContent-Length: 4\r\n\r\n",
                    level_protocol::kPath, level_protocol::kTokenKey, 3 * bodyBlock.size());
    std::string bareFeeds = loadAll;
    for (std::size_t at = 0; (at = bareFeeds.find("\r\n", at)) != std::string::npos;) bareFeeds.erase(at, 1);
    std::string oneBareFeed = loadAll;
    oneBareFeed.erase(oneBareFeed.find("\r\n"), 1);
    struct Case {
        std::string_view name;
        std::vector<std::string> sends;
        std::string_view answerStart;
        std::string_view answerEnd;
    };
    const std::vector<Case> cases{
        {"the head split in the middle of a line and at its end",
         {loadAll.substr(0, 20), loadAll.substr(20, headEnd + 2 - 20), loadAll.substr(headEnd + 2)},
         "HTTP/1.1 200 OK",
         R"("m":"success"}})"},
        {"one that waits to be told to go on",
         {expecting.substr(0, expecting.find("\r\n\r\n") + 4), kLoadAllBody},
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK",
         R"("m":"success"}})"},
        {"a body longer than any request may be, not sent",
         {fmt::format("POST {}?{}=token HTTP/1.1\r\n{}\r\n", level_protocol::kPath, level_protocol::kTokenKey,
                      tooLong)},
         "HTTP/1.1 ",
         R"("m":"bad_input"}})"},
        {"a body in chunks",
         {fmt::format("POST {}?{}=token HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                      level_protocol::kPath, level_protocol::kTokenKey, kLoadAllBody.size(), kLoadAllBody)},
         "HTTP/1.1 411 Length Required",
         R"("m":"bad_input"}})"},
        {"two lengths", {twoLengths}, "HTTP/1.1 400 Bad Request", R"("m":"bad_input"}})"},
        {"a head longer than it may be, sent at once",
         {longHead},
         "HTTP/1.1 431 Request Header Fields Too Large",
         R"("m":"bad_input"}})"},
        {"a head longer than it may be, sent 4 KB at a time", longHeadInBlocks,
         "HTTP/1.1 431 Request Header Fields Too Large", R"("m":"bad_input"}})"},
        {"a body in chunks, still coming after the refusal",
         {chunked, bodyBlock, bodyBlock, bodyBlock},
         "HTTP/1.1 411 Length Required",
         R"("m":"bad_input"}})"},
        {"two lengths, a long body still coming after the refusal",
         {twoLongLengths, bodyBlock, bodyBlock, bodyBlock},
         "HTTP/1.1 400 Bad Request",
         R"("m":"bad_input"}})"},
        // Refused at once, well before the deadline by which a head that never ends is dropped.
        {"lines that end in a bare line feed", {bareFeeds}, "HTTP/1.1 400 Bad Request", R"("m":"bad_input"}})"},
        {"one line that ends in a bare line feed", {oneBareFeed}, "HTTP/1.1 400 Bad Request", R"("m":"bad_input"}})"},
        {"empty lines ended by bare line feeds in the body",
         {Request(kLoadAllBody + "&x=\n\n\n\r\n")},
         "HTTP/1.1 200 OK",
         R"("m":"success"}})"},
    };
    static_assert(LevelServer::kRequestDeadline > 3s);
    for (const Case& test : cases) {
        const int socket = Connect(port);
        for (const std::string& bytes : test.sends) {
            EXPECT_TRUE(SendWhole(socket, bytes)) << test.name;
            std::this_thread::sleep_for(50ms);
        }
        const std::string answer = ReadAll(socket, 3s);
        EXPECT_THAT(answer, testing::StartsWith(test.answerStart)) << test.name;
        EXPECT_THAT(answer, testing::EndsWith(test.answerEnd)) << test.name;
        close(socket);
    }
}

}  // namespace
}  // namespace tandril
