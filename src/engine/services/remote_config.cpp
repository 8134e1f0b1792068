/*
 * Answers each key from the remote values in force, or else from the registered defaults. A fetch
 * passes through Fetch, Poll and Succeed or Fail, and its result waits until Activate puts it in
 * force and saves it. Every change of the activated object or of the defaults goes through
 * PutInForce, which rebuilds the values and drops those that fail the type test or the game's own
 * check. All of it shares one state, which Stop resets.
 */
#include "engine/services/remote_config.h"

#include <map>

#include "engine/net/http.h"
#include "engine/scene/log.h"
#include "engine/services/services.h"
#include "engine/storage/calendar.h"
#include "engine/storage/culture.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace tandril::RemoteConfig {
namespace {

constexpr const char* kFile = "remote_config.json";
constexpr std::size_t kMaxBytes = 1 << 20;
constexpr int kTooManyRequests = 429;
constexpr int kDefaultThrottleSeconds = 60;

struct State {
    std::map<std::string, Value, std::less<>> defaults;
    Check check;
    // The object that was activated, and those of its members that passed the checks.
    JsonNode activated;
    std::map<std::string, JsonNode, std::less<>> inForce;

    // The last successful answer, waiting for Activate to take it. A failed fetch leaves it alone.
    JsonNode fetched;
    FetchInfo info;
    HttpRequestPtr request;
    std::function<void(FetchOutcome)> onFetched;
};

State state;

JsonNode Lookup(std::string_view key) {
    if (const auto remote = state.inForce.find(key); remote != state.inForce.end()) return remote->second;
    const auto registered = state.defaults.find(key);
    if (registered == state.defaults.end()) return {};
    return std::visit([](const auto& value) { return JsonNode(value); }, registered->second);
}

// Consoles for remote configuration send every value as a text, so "30" serves as well as 30.
bool ReadsAs(const JsonNode& remote, const Value& type) {
    if (std::holds_alternative<std::string>(type)) return remote.IsString();
    // Tested as a float although the getter gives a double, so a number beyond a float's range,
    // such as 1E+39, is refused.
    if (std::holds_alternative<double>(type)) return Culture::ParseFloat(remote.Text()).has_value();
    // The two agree only for a whole number within the range of an int. "30.5" parses as 30.5,
    // which equals no int, and text that is no number gives an empty optional, which equals none
    // either.
    return Culture::ParseDouble(remote.Text()) == remote.AsInt();
}

// Starts again from the activated object each time, so a value refused under earlier defaults gets
// another chance under new ones.
void PutInForce() {
    state.inForce.clear();
    for (const JsonNode& member : state.activated) state.inForce[member.Key()] = member;
    for (const auto& [key, value] : state.defaults) {
        // Without a remote value, Lookup gives the default itself, and Refuse then finds nothing
        // to erase and stays silent.
        if (!ReadsAs(Lookup(key), value)) Refuse(key, "it has the wrong type");
    }
    // Runs last, so the check's getters see only values of the right type. It may call Refuse,
    // since no loop over the values is running by now.
    if (state.check) state.check();
}

// Taking the callback out of the state ensures that it is called once at most. It is posted rather
// than called, so it may start another fetch without re-entering this one.
void FinishFetch(FetchOutcome outcome) {
    state.request.reset();
    if (auto done = std::exchange(state.onFetched, {})) Services::Post([done, outcome] { done(outcome); });
}

void Succeed(JsonNode values) {
    state.fetched = std::move(values);
    state.info = {FetchStatus::Success, FailureReason::Invalid, Calendar::Now(), {}};
    FinishFetch(FetchOutcome::Completed);
}

// The fetch time is left as it was, so it still tells when the last success came.
void Fail(const HttpRequest& request) {
    Log::Warning("RemoteConfig: {}", request.Failed() ? request.Error() : "The answer is not a JSON object");
    state.info.status = FetchStatus::Failure;
    state.info.reason = request.Status() == kTooManyRequests ? FailureReason::Throttled : FailureReason::Error;
    if (state.info.reason == FailureReason::Throttled) {
        // The header may also hold an HTTP date, which is not a whole number and so gives the
        // default wait, as a missing header does.
        const int seconds = Culture::ParseInt(request.ResponseHeader("Retry-After")).value_or(kDefaultThrottleSeconds);
        state.info.throttledEndTime = Calendar::Now().AddSeconds(seconds);
    }
    FinishFetch(FetchOutcome::Faulted);
}

// Values are kept only for as long as there is a server that could change them again.
bool KeepsValues() {
    return Files::HasDataFolder() && !Settings::Current().remoteConfigUrl.empty();
}

}  // namespace

std::int64_t GetLong(std::string_view key) {
    const JsonNode value = Lookup(key);
    // Reading the text first keeps whole numbers too large for an int, such as 3000000000.
    return Culture::ParseLong(value.Text()).value_or(value.AsInt());
}

int GetInt(std::string_view key) {
    return Lookup(key).AsInt();
}
double GetDouble(std::string_view key) {
    return Lookup(key).AsDouble();
}
std::string GetString(std::string_view key) {
    return Lookup(key).Text();
}

void SetDefaults(std::vector<Default> defaults, Check check) {
    state.defaults.clear();
    for (Default& entry : defaults) state.defaults[entry.key] = std::move(entry.value);
    state.check = std::move(check);
    PutInForce();
}

void Refuse(std::string_view key, std::string_view reason) {
    // Does nothing when the key has no remote value in force, so refusing it twice warns once.
    if (state.inForce.erase(std::string(key)) == 0) return;
    Log::Warning("RemoteConfig: the default of \"{}\" serves in place of the remote value, because {}", key, reason);
}

void CheckDependencies(std::function<void(DependencyStatus)> done) {
    // Everything this service needs is linked into the program.
    Services::Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void Fetch(std::function<void(FetchOutcome)> done) {
    // Must come before the new callback is stored, so that the earlier caller is told of the
    // cancellation and not the new one.
    FinishFetch(FetchOutcome::Cancelled);
    state.onFetched = std::move(done);
    const std::string& url = Settings::Current().remoteConfigUrl;
    // With no server to ask, the fetch completes at once with no values; the callback still waits
    // for a poll.
    if (url.empty()) return Succeed({});
    state.info.status = FetchStatus::Pending;
    state.request = HttpRequest::Get(url);
    state.request->maxBytes = kMaxBytes;
    state.request->Send();
}

const FetchInfo& Info() {
    return state.info;
}

void Activate() {
    // Activating consumes the fetched object, so a second call without a new fetch changes nothing
    // and writes nothing.
    if (!state.fetched.Exists()) return;
    Activate(std::exchange(state.fetched, {}));
    try {
        if (KeepsValues()) Files::WriteAtomically(Files::DataFolder() / kFile, state.activated.ToJson(true));
    } catch (const std::system_error& error) {
        Log::Warning("RemoteConfig: {}", error.what());
    }
}

void Activate(JsonNode values) {
    state.activated = values.IsObject() ? std::move(values) : JsonNode();
    PutInForce();
}

void Start() {
    if (!KeepsValues()) return;
    // Defaults registered later are still applied to these values, because SetDefaults runs
    // PutInForce again.
    if (auto kept = JsonNode::TryParse(Files::Read(Files::DataFolder() / kFile).value_or(""))) Activate(*kept);
}

void Poll() {
    const HttpRequestPtr request = state.request;
    if (!request || !request->IsDone()) return;
    std::optional<JsonNode> values = JsonNode::TryParse(request->Body());
    if (request->Failed() || !values || !values->IsObject()) return Fail(*request);
    Succeed(std::move(*values));
}

void Stop() {
    // A fetch under way is dropped with its callback, which is not called.
    state = {};
}

}  // namespace tandril::RemoteConfig
