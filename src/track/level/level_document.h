#pragma once

#include <functional>
#include <string_view>

namespace tandril {

class JsonNode;

// Where the game finds one of its two level documents, and the array in it that matters.
struct LevelDocument {
    std::string_view resourceName;  // without its folder
    std::string_view testRunFile;   // read instead during an editor's test run
    std::string_view arrayKey;
    std::string_view entryKind;  // for messages

    // Stops at the first error and throws it again with the document and the entry named.
    void ForEachEntry(const std::function<void(const JsonNode&)>& read) const;
};

}  // namespace tandril
