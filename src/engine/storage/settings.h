#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tandril {

// What an installation may choose, read from one optional JSON file whose keys are these names in snake_case.
// `Services` makes them current at start-up; a test simply assigns to `Settings::Current()`.
struct Settings {
    bool online = true;

    // Addresses carry their scheme, and hosts no closing slash. An empty one means that there is no such service.
    std::string remoteConfigUrl;
    std::string consentHost;
    std::string advertServer;
    std::string publisherSite;
    std::string storeHost;
    std::string geolocationHost;
    std::string levelServer;

    // How the renderer smooths edges: "multisampling", "edge_smoothing" or "lower_resolution". Empty lets it choose.
    std::string antiAliasing;

    // What the Java bridge says about the device.
    std::vector<std::string> installedPackages;
    int apiLevel = 33;

    // The publisher's other game, which house-advert surfaces pass over.
    std::string siblingPackage = "com.moskel.ferrowin";
    std::string activityPackage = "com.brevant.android";
    std::string activityClass = ".MainActivity";

    static Settings& Current();

    // Throws std::runtime_error, naming the key, for an unknown key or a value of the wrong type.
    static Settings Parse(std::string_view json);
    // An empty path means $XDG_CONFIG_HOME/tandril-run/settings.json, which need not exist. Errors name the file.
    static Settings Load(const std::filesystem::path& file = {});

    // Secrets come from TANDRIL_LEVEL_TOKEN and TANDRIL_GEOLOCATION_KEY. Never log them.
    static std::string LevelToken();
    static std::string GeolocationKey();
};

}  // namespace tandril
