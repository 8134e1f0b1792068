/*
 * Sends requests to a server inside the test and checks how each one ends: with a body, an HTTP
 * error or a network error. A test sets up answers by path, Complete sends a request and runs
 * frames until it is done, and the server's record shows what reached it. Held answers wait for
 * Release, which lets a test look at requests that are still under way. The last tests check how
 * addresses are taken apart, without a server.
 */
#include "engine/net/http.h"

#include "engine/net/url.h"
#include "engine/storage/settings.h"
#include "support/local_server.h"

namespace tandril {
namespace {

class HttpTest : public testing::Test {
protected:
    // Answers come in while frames run, so waiting without them would not finish a request. A
    // failed wait is noted but still returns the request. It may have been sent before, as the
    // held ones below are.
    static HttpRequestPtr Complete(HttpRequestPtr request) {
        request->Send();
        EXPECT_TRUE(RunFramesUntil([&] { return request->IsDone(); }));
        return request;
    }

    LocalServer server;
};

TEST_F(HttpTest, EachMethodCarriesItsBodyAndHeaders) {
    // The length is given because the zero byte would otherwise end the string after "a".
    const std::string bytes("a\0\xFF", 3);
    server.Send("/x", {.body = bytes, .headers = {{"X-Kind", "test"}}});
    server.Send("/moved", {.status = 302, .headers = {{"Location", "/x"}, {"X-Kind", "redirect"}}});

    const auto get = Complete(HttpRequest::Get(server.Url("/moved")));
    EXPECT_FALSE(get->Failed());
    EXPECT_EQ(get->Body(), bytes);
    // The headers are those of the final answer, not of the redirect, and their names are matched
    // without regard to case.
    EXPECT_EQ(get->ResponseHeader("x-kind"), "test");

    const auto head = Complete(HttpRequest::Head(server.Url("/x")));
    EXPECT_EQ(head->Body(), "");
    EXPECT_EQ(head->ResponseHeader("Content-Length"), "3");

    Complete(HttpRequest::Post(server.Url("/x"), HttpForm{{{"_f", "level/add"}, {"n", "a&b=c d"}}}));
    // The form is escaped so that & and = inside a value cannot be taken for separators; a space
    // becomes %20, not a plus.
    EXPECT_EQ(server.Requests().back(), "POST /x _f=level%2Fadd&n=a%26b%3Dc%20d");

    const auto put = HttpRequest::Put(server.Url("/x"), bytes);
    put->SetHeader("X-Mine", "1");
    put->SetHeader("X-Forged", "1\r\nX-Smuggled: 1");
    Complete(put);
    EXPECT_EQ(server.Requests().back(), "PUT /x " + bytes);
    EXPECT_TRUE(server.LastRequestHad("X-Mine"));
    // A line break inside a header's value must not begin another header.
    EXPECT_FALSE(server.LastRequestHad("X-Smuggled"));
}

TEST_F(HttpTest, AnErrorStatusIsToldFromANetworkError) {
    const auto missing = Complete(HttpRequest::Get(server.Url("/missing")));
    EXPECT_TRUE(missing->Failed() && missing->IsHttpError() && !missing->IsNetworkError());

    server.Send("/cut", {.body = std::string(100, 'x'), .truncated = true});
    server.Send("/large", {.body = std::string(100000, 'x')});
    server.Send("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.Send("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    // None of these ends in a usable answer, so each counts as a network error, even where a
    // server did reply with a status.
    for (const std::string& address :
         {server.Url("/cut"), server.Url("/large"), server.Url("/to-file"), server.Url("/loop"),
          std::string(LocalServer::kRefusingUrl), std::string("file:///etc/passwd"), std::string()}) {
        const auto request = HttpRequest::Get(address);
        // One byte less than the large answer, which is the one address here that must report
        // IsTooLarge.
        request->maxBytes = 99999;
        Complete(request);
        EXPECT_TRUE(request->Failed() && request->IsNetworkError() && !request->IsHttpError()) << address;
        EXPECT_EQ(request->IsTooLarge(), address == server.Url("/large"));
        // What had arrived of a cut answer is dropped, so that a caller cannot take it for the
        // whole.
        EXPECT_EQ(request->Body(), "") << address;
    }
}

TEST_F(HttpTest, ASlowAnswerHoldsUpNothingElse) {
    server.Send("/slow", {.body = "late", .held = true});
    server.Send("/quick", {.body = "now"});
    const auto patient = HttpRequest::Get(server.Url("/slow"));
    auto abandoned = HttpRequest::Get(server.Url("/slow"));
    patient->Send();
    abandoned->Send();
    // Both requests must have reached the server before one is let go, or the test would not cover
    // dropping a request under way.
    ASSERT_TRUE(RunFramesUntil([&] { return server.Count("/slow") == 2; }));
    abandoned.reset();

    const auto impatient = HttpRequest::Get(server.Url("/slow"));
    impatient->timeoutSeconds = 0.05f;
    EXPECT_TRUE(Complete(impatient)->IsNetworkError());
    EXPECT_EQ(Complete(HttpRequest::Get(server.Url("/quick")))->Body(), "now");
    EXPECT_FALSE(patient->IsDone());
    server.Release();
    EXPECT_EQ(Complete(patient)->Body(), "late");
}

TEST_F(HttpTest, LoopbackIsReachedPastAProxy) {
    setenv("http_proxy", LocalServer::kRefusingUrl, 1);
    // An exemption already in the environment would let the request past the proxy and hide what
    // is tested here.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    server.Answer("/x", "direct");
    EXPECT_EQ(Complete(HttpRequest::Get(server.Url("/x")))->Body(), "direct");
}

TEST_F(HttpTest, OfflineNothingIsSent) {
    Settings::Current().online = false;
    EXPECT_TRUE(Complete(HttpRequest::Get(server.Url("/x")))->IsNetworkError());
    // The request still finishes, as a network error, so a caller that waits for it is not left
    // hanging.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, SettlingTakesTheAnswersThatComeAndLeavesTheRest) {
    server.Answer("/quick", "now");
    server.Send("/slow", {.body = "late", .held = true});
    const auto quick = HttpRequest::Get(server.Url("/quick"));
    quick->Send();
    Http::Settle(600);
    // No frame is run here: Settle itself has to bring the answer in.
    EXPECT_EQ(quick->Body(), "now");

    const auto slow = HttpRequest::Get(server.Url("/slow"));
    slow->Send();
    Http::Settle(0);
    Http::Settle(600);
    // Settle gives up on the held answer but does not cancel the request, which still completes
    // after Release.
    EXPECT_FALSE(slow->IsDone());
    server.Release();
    EXPECT_EQ(Complete(slow)->Body(), "late");
}

TEST(Url, OnlyTheHostMakesAnAddressLoopback) {
    for (const char* own : {"http://127.0.0.1:80/a", "http://localhost?token=1", "http://[::1]:80"}) {
        EXPECT_TRUE(Url::IsLoopback(own)) << own;
    }
    // In turn: a user part that looks like the host, a longer name, an address that merely starts
    // like ::1, and a bracket left open.
    for (const char* other : {"http://127.0.0.1:80@a.test/", "http://localhost.a.test", "http://[::12]", "http://["}) {
        EXPECT_FALSE(Url::IsLoopback(other)) << other;
    }
}

TEST(Url, RedactionDropsTheQueryAndTheUser) {
    // The @ before the first slash ends the user part; the one in the path belongs to the path and
    // stays.
    EXPECT_EQ(Url::Redacted("https://me:pw@a.test/p@q?token=1"), "https://a.test/p@q");
    EXPECT_EQ(Url::Redacted("http://a.test/p@q"), "http://a.test/p@q");
}

}  // namespace
}  // namespace tandril
