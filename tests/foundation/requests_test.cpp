/*
 * Runs the form requests and the queued web requests against a local server and compares what the
 * server received, what the callbacks got and what was logged. Transfers advance only while frames
 * run, so the tests pump frames until a routine ends or enough results have arrived. The web
 * requests share one queue that works in order, and several tests rely on this. The last tests
 * cover size texts and the masking of secrets without a network.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "foundation/net/form_request.h"
#include "foundation/net/secret_masking.h"
#include "foundation/net/web_request.h"
#include "support/local_server.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tandril {
namespace {

using namespace testing;
using Brevant::Network::BVPHPRequest;
using Brevant::Network::PHPResponseType;
using BVUtils::WebRequest;

class RequestTest : public Test {
protected:
    // Runs before the fixture's members are destroyed, so the application shuts down while the
    // server and the log still exist.
    void TearDown() override { Application::Shutdown(); }

    LocalServer server;
    LogCapture log;
};

class FormRequestTest : public RequestTest {
protected:
    // Starts the routine and runs frames until it has ended. A failed assertion here leaves only
    // this helper, not the test that called it.
    void Perform(bool post) {
        const RoutineHandle routine = host.StartRoutine(request.PerformRequest(post));
        ASSERT_TRUE(RunFramesUntil([&] { return !routine.IsRunning(); }));
    }

    Component& host = SceneObject::Create("Host").Add<Component>();
    // The URL already has a query, so a GET has to append its pairs with an ampersand rather than
    // a question mark.
    BVPHPRequest request{server.Url("/api?token=s3cret"), "level/add"};
};

TEST_F(FormRequestTest, SendsItsPairsInOrderAndEscaped) {
    server.Answer("/api", R"({"fR":{"m":"name_in_use","t":"tile"}})");
    request.AddKeyValue("n", "a&b=c");
    // The request sends this key itself, with the action given to its constructor, so callers may
    // not add it.
    EXPECT_THROW(request.AddKeyValue("_f", "other"), std::invalid_argument);
    // Before the first transfer there is no data, and that counts as an error.
    EXPECT_TRUE(request.DidErrorOccur());
    EXPECT_EQ(request.Error(), "Download data was null");

    Perform(true);
    Perform(false);
    // POST puts the pairs into the body and GET into the URL. Both escape the reserved characters,
    // such as & to %26 and = to %3D.
    EXPECT_THAT(server.Requests(), ElementsAre("POST /api?token=s3cret _f=level%2Fadd&n=a%26b%3Dc",
                                               "GET /api?token=s3cret&_f=level%2Fadd&n=a%26b%3Dc"));
    EXPECT_FALSE(request.DidErrorOccur());
    EXPECT_EQ(request.ResponseType, PHPResponseType::name_in_use);
    EXPECT_EQ(request.JSONData["fR"]["t"].Text(), "tile");
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(FormRequestTest, TellsAFailedTransferFromAnUnreadableAnswer) {
    // Three answers that arrive but cannot be used: a result in the wrong case, a missing outer
    // object, and no JSON.
    for (const char* unreadable : {R"({"fR":{"m":"Success"}})", R"({"m":"success"})", "<html>"}) {
        // Each round begins with a success, because the previous one ended in BadParse and the
        // next check needs a known earlier result.
        server.Answer("/api", R"({"fR":{"m":"success"}})");
        Perform(true);
        server.Answer("/api", "", 500);
        Perform(true);
        EXPECT_TRUE(request.DidErrorOccur());
        // A failed transfer does not touch the response type, so the earlier success is still
        // there. Callers must ask DidErrorOccur first.
        EXPECT_EQ(request.ResponseType, PHPResponseType::success);

        server.Answer("/api", unreadable);
        Perform(true);
        // Here the transfer itself worked, so only the response type tells that the answer was
        // unreadable.
        EXPECT_FALSE(request.DidErrorOccur());
        EXPECT_EQ(request.ResponseType, PHPResponseType::BadParse);
        EXPECT_THAT(log.Take(),
                    ElementsAre(StartsWith("W: [Network]BVPHPRequest.PerformRequest Error: "), StartsWith("E: ")));
    }
}

TEST_F(FormRequestTest, MakesOneTransferAtATimeAndSurvivesBeingStopped) {
    server.Answer("/api", R"({"fR":{"m":"success"}})");
    const RoutineHandle first = host.StartRoutine(request.PerformRequest(true));
    const HttpRequestPtr transfer = request.DownloadData;
    // While a transfer is under way a second routine ends at once and leaves the current transfer
    // in place.
    EXPECT_FALSE(host.StartRoutine(request.PerformRequest(true)).IsRunning());
    EXPECT_EQ(request.DownloadData, transfer);

    // Stopping the routine midway must also release the request, or the next Perform would end at
    // once without a new transfer.
    first.Stop();
    Application::Frame(0.02f);
    Perform(true);
    EXPECT_EQ(request.ResponseType, PHPResponseType::success);
}

TEST_F(FormRequestTest, OfflineItReachesLoopbackAndNothingElse) {
    Settings::Current().online = false;
    server.Answer("/api", R"({"fR":{"m":"success"}})");
    Perform(true);
    EXPECT_EQ(request.ResponseType, PHPResponseType::success);

    request = BVPHPRequest("http://127.0.0.2:1/api");
    Perform(true);
    // This is the offline message and not a connection error, so the setting turned the request
    // away.
    EXPECT_EQ(request.Error(), "No network connection");
}

class WebRequestTest : public RequestTest {
protected:
    WebRequest::TextCallback Note() {
        // Marks failures with a prefix and keeps whatever text came along, so a test sees both in
        // one string. It captures the fixture, which must outlive the queued work.
        return [this](const std::string&, const std::string& text, bool failed) {
            results.push_back(failed ? "failed" + text : text);
        };
    }
    // The count is the total since the test began, not the number of new results.
    void WaitForResults(std::size_t count) {
        ASSERT_TRUE(RunFramesUntil([&] { return results.size() >= count; }));
    }

    std::vector<std::string> results;
};

TEST_F(WebRequestTest, WorksThroughItsQueueInOrderProbingEachFirst) {
    server.Answer("/a", "first");
    server.Answer("/b", "second");
    WebRequest::DownloadData(server.Url("/a"), Note());
    WebRequest::UploadData(server.Url("/b"), HttpForm{{{"k", "v"}}}, Note());
    // The length of 3 leaves out the terminating zero. Raw bytes are sent as PUT, whereas a form
    // is sent as POST.
    WebRequest::UploadData(server.Url("/b"), std::as_bytes(std::span("raw", 3)), Note());
    WaitForResults(3);
    EXPECT_THAT(results, ElementsAre("first", "second", "second"));
    EXPECT_THAT(server.Requests(), ElementsAre("HEAD /a", "GET /a", "HEAD /b", "POST /b k=v", "HEAD /b", "PUT /b raw"));
}

TEST_F(WebRequestTest, NothingThatACallbackDoesStallsTheQueue) {
    server.Answer("/a", "text");
    const std::string url = server.Url("/a");
    // Four callbacks that could block the queue: none at all, one that throws, one that starts the
    // downloader again, and one that queues another request. The two results awaited are the plain
    // one and the one queued from inside a callback.
    WebRequest::DownloadData_string(url, nullptr);
    WebRequest::DownloadData_string(url, [](auto&&...) { throw std::runtime_error("fault"); });
    WebRequest::DownloadData_string(url, [](auto&&...) { WebRequest::Instance()->StartDownloader(); });
    WebRequest::DownloadData_string(url, Note());
    WebRequest::DownloadData_string(url, [&](auto&&...) { WebRequest::DownloadData(url, Note()); });
    WaitForResults(2);

    // A few frames with nothing to do let the queue run dry, so the request after them has to set
    // it going again.
    for (int idle = 0; idle < 3; ++idle) Application::Frame(0.02f);
    WebRequest::DownloadData(url, Note());
    WaitForResults(3);
}

TEST_F(WebRequestTest, AFailureIsLoggedWithoutItsSecrets) {
    server.Answer("/gone", "sorry", 404);
    // Points the geolocation lookup at the local server, which has no answer for that path, so the
    // request fails and is logged.
    Settings::Current().geolocationHost = server.Url();
    setenv("TANDRIL_GEOLOCATION_KEY", "k3y", 1);
    WebRequest::DownloadData(server.Url("/gone?token=s3cret&page=2"), Note());
    WebRequest::GetGeoData(Note());
    WaitForResults(2);

    EXPECT_THAT(results, ElementsAre("failed", "failed"));
    // The real key does go out to the server; only the logged address has it starred out.
    EXPECT_EQ(server.Requests().back(), "GET /?api-key=k3y");
    const std::string gone = server.Url("/gone?token=***&page=2\"\n"), geo = server.Url("/?api-key=***\"\n");
    // Each failing request logs twice, first for the size probe and then for the transfer itself.
    EXPECT_THAT(log.Take(),
                ElementsAre(StartsWith("E: Error retrieving size of data @\"" + gone),
                            StartsWith("E: Web request failed @\"" + gone), HasSubstr(geo), HasSubstr(geo)));
}

TEST_F(WebRequestTest, SavesOnlyWhatArrived) {
    const TempFolder folder;
    server.Answer("/picture", Texture(3, 2).EncodePng());
    server.Answer("/text", "words");
    server.Answer("/empty", "");
    WebRequest::DownloadDataAndSaveToLocation(server.Url("/text"), folder.Path() / "text");
    WebRequest::DownloadImageAndSaveToLocation(server.Url("/picture"), folder.Path() / "picture");
    // The three downloads that must not leave a file share one target, so a single check covers an
    // empty body, a missing page and a text that is no picture.
    WebRequest::DownloadDataAndSaveToLocation(server.Url("/empty"), folder.Path() / "nothing");
    WebRequest::DownloadDataAndSaveToLocation(server.Url("/missing"), folder.Path() / "nothing");
    WebRequest::DownloadImageAndSaveToLocation(server.Url("/text"), folder.Path() / "nothing");
    EXPECT_FALSE(WebRequest::DownloadImage("file:///picture.png", nullptr));
    // Queued last as a marker: the queue works in order, so once its result is in, all the saves
    // before it have finished.
    WebRequest::DownloadData(server.Url("/text"), Note());
    WaitForResults(1);

    EXPECT_EQ(Files::Read(folder.Path() / "text"), "words");
    EXPECT_EQ(Texture::Decode(Files::Read(folder.Path() / "picture").value())->Width(), 3);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "nothing"));
    EXPECT_THAT(log.Take(), Contains("E: Url not valid!"));
}

TEST(WebRequestSizeTest, ChangesUnitAbove1024) {
    // Zero has no unit and 1024 itself still counts as bytes; only larger values move up.
    // INT64_MAX is just below 2^63, which is 8 times 2^60.
    EXPECT_EQ(WebRequest::SizeText(0), "0");
    EXPECT_EQ(WebRequest::SizeText(1024), "1,024.00B");
    EXPECT_EQ(WebRequest::SizeText(2048), "2.00KB");
    EXPECT_EQ(WebRequest::SizeText(INT64_MAX), "8.00EB");
}

TEST(SecretMaskingTest, StarsOutEveryValueAndNothingElse) {
    // A value runs up to an ampersand, a hash, a bracket, a quote or white space, and an empty one
    // is starred too. The key must stand directly before the equals sign, so "tokens=" and "token
    // =" are left alone.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/api?token=s3cret&page=2", "/api?token=***&page=2"},
        {"access_token=a#b [api-key=k] \"token=t\"\ntoken=",
         "access_token=***#b [api-key=***] \"token=***\"\ntoken=***"},
        {"token=&token=&api-key= token", "token=***&token=***&api-key=*** token"},
        {"token=api-key=k&x=token", "token=***&x=token"},  // a key inside a value goes with it
        {"tokens=1 token =2 = api-key", "tokens=1 token =2 = api-key"},
        {"", ""},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(MaskSecrets(text), masked) << text;
        // Formatting through Masked must give the same text as the direct call.
        EXPECT_EQ(fmt::format("{}", Masked{text}), masked) << text;
    }
}

}  // namespace
}  // namespace tandril
