/*
 * Gives access to the advert manager and the Android bridge, and looks up values in the packaged
 * JSON of keys. The JSON is loaded by the first lookup, and GetKey and GetArray both walk it
 * through FindKey. They return copies, because FindKey's reference may point into mKeys, which
 * LoadKeys replaces.
 */
#include "platform/plugin_interface.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "platform/android/native_calls.h"

namespace tandril {

MoskelAdManager& PluginInterface::AdsInstance() {
    if (!adInstance) {
        SceneObject& object = SceneObject::Create("MoskelAdManager");
        object.KeepAcrossLoads();
        adInstance = object.Add<MoskelAdManager>();
    }
    return *adInstance;
}

PluginInterfaceAndroid& PluginInterface::Instance() {
    static PluginInterfaceAndroid instance;
    return instance;
}

void PluginInterface::LoadKeys() {
    mKeys = JsonNode::Parse(Resources::LoadText("Keys").value_or(""));
    // The names alone: a key's value may be a secret.
    for (const JsonNode& section : mKeys) Log::Info("PluginInterface: loaded the keys of {}", section.Key());
}

const JsonNode& PluginInterface::FindKey(std::string_view path) {
    if (!mKeys.Exists()) LoadKeys();
    const JsonNode* node = &mKeys;
    // For "BaseLibrary/AndroidPackage" the first round takes characters 0 to 10 and sets start to
    // 12. The second finds no slash, so min puts end at the size, 26, and start becomes 27, which
    // ends the loop.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        node = &(*node)[path.substr(start, end - start)];
        start = end + 1;
    }
    return *node;
}

std::string PluginInterface::GetKey(std::string_view path) {
    return FindKey(path).Text();
}

JsonNode PluginInterface::GetArray(std::string_view path) {
    Log::Info("PluginInterface: reading the array {}", path);
    const JsonNode& node = FindKey(path);
    // A value of another kind is swapped for a new array, so callers can loop over the result
    // without checking it.
    return node.IsArray() ? node : JsonNode::Array();
}

std::string PluginInterface::GetPackageName() {
    return GetKey("BaseLibrary/AndroidPackage");
}

}  // namespace tandril
