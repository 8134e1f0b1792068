/*
 * Brings storage and the services up in order of need, drives them once a frame and takes them
 * down again. Callbacks that services post collect in one list, which Poll empties.
 */
#include "engine/services/services.h"

#include <optional>
#include <vector>

#include "engine/net/http.h"
#include "engine/scene/log.h"
#include "engine/services/advert_kit.h"
#include "engine/services/notifications.h"
#include "engine/services/remote_config.h"
#include "engine/storage/calendar.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"

namespace tandril::Services {
namespace {

std::optional<Files::FolderLock> folderLock;
std::vector<std::function<void()>> posted;

}  // namespace

void Start(const Settings& settings, const std::filesystem::path& dataFolder) {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) throw std::system_error(error, "Cannot make the data folder " + dataFolder.string());
    // Taken before any file is read, so a second copy of the game fails here with the settings and
    // services untouched.
    folderLock.emplace(dataFolder);

    Settings::Current() = settings;
    Files::SetDataFolder(dataFolder);
    Preferences::Open(dataFolder);
    // Needs both the settings and the data folder, since the two decide whether kept values are
    // read.
    RemoteConfig::Start();
    Notifications::Start();
}

void Poll(float realSeconds) {
    Calendar::Advance(TimeSpan::FromSeconds(realSeconds));
    Http::Poll();
    // The list is swapped out first, so a callback may post another, which then runs in the next
    // Poll.
    for (const auto& callback : std::exchange(posted, {})) Guarded("a service's callback", callback);
    RemoteConfig::Poll();
    AdvertKit::Poll(realSeconds);
    Notifications::Poll();
}

void Post(std::function<void()> callback) {
    posted.push_back(std::move(callback));
}

void Stop() {
    Preferences::Flush();
    Preferences::Close();
    AdvertKit::Stop();
    Notifications::Stop();
    RemoteConfig::Stop();
    posted.clear();
    Files::SetDataFolder({});
    Settings::Current() = {};
    // Released last, after the final writes above.
    folderLock.reset();
}

}  // namespace tandril::Services
