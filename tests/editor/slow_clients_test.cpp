#include <chrono>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "editor/server/level_server.h"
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

int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return socket;
}

void Send(int socket, std::string_view bytes) {
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// True once the other end has closed it.
bool IsClosed(int socket) {
    pollfd wanted{socket, POLLIN, 0};
    if (poll(&wanted, 1, 0) == 0) return false;
    char byte = 0;
    return recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
}

// Clients on loopback that take their time: some send the start of a request and then a byte now and again, the rest
// nothing at all.
TEST(LevelServerClients, SlowOrIdleOnesHoldUpNoOneAndAreDroppedAtTheDeadline) {
    TempFolder folder;
    const LevelServer server{{folder.Path(), "token"}};
    const std::string& address = server.Address();
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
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
    EXPECT_LT(Clock::now() - asked, 2s);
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

}  // namespace
}  // namespace tandril
