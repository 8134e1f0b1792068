#pragma once

#include <string>
#include <string_view>

#include "engine/storage/json.h"
#include "platform/adverts/advert_manager.h"

namespace tandril {

class PluginInterfaceAndroid;

// The way to the advert manager, the Android bridge and the packaged keys. Each is made on first use and lasts until
// the game ends.
class PluginInterface {
public:
    static MoskelAdManager& AdsInstance();
    static PluginInterfaceAndroid& Instance();

    static void LoadKeys();
    // A path names one member after another: "BaseLibrary/AndroidPackage". What is absent reads as empty.
    static std::string GetKey(std::string_view path);
    static JsonNode GetArray(std::string_view path);
    static std::string GetPackageName();

private:
    static const JsonNode& FindKey(std::string_view path);

    static inline Ref<MoskelAdManager> adInstance;
    static inline JsonNode mKeys;
};

}  // namespace tandril
