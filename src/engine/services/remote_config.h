#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/date_time.h"
#include "engine/storage/json.h"

// Tuning values that a server may override: a JSON object fetched from the setting `remote_config_url`. Activated
// values are kept between launches; every other key reads as its registered default.
namespace tandril::RemoteConfig {

// A key with neither a value nor a default reads as zero or empty.
std::int64_t GetLong(std::string_view key);
int GetInt(std::string_view key);
double GetDouble(std::string_view key);
std::string GetString(std::string_view key);

// A default also fixes its key's type: a remote value that cannot be read as that type is refused with a warning.
using Value = std::variant<int, double, std::string>;
struct Default {
    std::string key;
    Value value;
};
// Looks at the values as the getters would give them, and calls Refuse for each that cannot work.
using Check = std::function<void()>;
void SetDefaults(std::vector<Default> defaults, Check check = {});
// Lets the default serve in place of the key's remote value, and warns of it.
void Refuse(std::string_view key, std::string_view reason);

enum class DependencyStatus { Available, Unavailable };
enum class FetchOutcome { Completed, Faulted, Cancelled };
enum class FetchStatus { Success, Failure, Pending };
enum class FailureReason { Invalid, Throttled, Error };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FailureReason reason = FailureReason::Invalid;
    DateTime fetchTime;
    DateTime throttledEndTime;
};

// The continuations run in a later frame.
void CheckDependencies(std::function<void(DependencyStatus)> done);
// A fetch that is still under way is cancelled by the next.
void Fetch(std::function<void(FetchOutcome)> done);
const FetchInfo& Info();
// Puts the values of the last successful fetch in force.
void Activate();
// Puts the members of a JSON object in force as if they had been fetched.
void Activate(JsonNode values);

// For `Services`.
void Start();
void Poll();
void Stop();

}  // namespace tandril::RemoteConfig
