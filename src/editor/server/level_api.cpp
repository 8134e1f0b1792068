/*
 * Turns the form fields of a request into calls on the level store and the outcome into JSON text.
 * AnswerLevelRequest serves a load of everything itself and hands other functions to Change, which
 * checks the fields before it calls the store. Nothing here locks the store, so the caller must
 * let in one request at a time, as the level server does with its mutex.
 */
#include "editor/server/level_api.h"

#include <cstdio>

#include "editor/server/protocol.h"

namespace tandril {
namespace {

using Status = LevelStore::Status;
using namespace level_protocol;

std::string Answer(Status status, JsonNode result) {
    result.Set(kStatusMember, Brevant::Network::StatusName(status));
    return JsonNode::Object().Set(kResult, std::move(result)).ToJson();
}

JsonNode ByName(const LevelStore::Records& records) {
    JsonNode texts = JsonNode::Object();
    for (const auto& [name, text] : records) texts.Set(name, text);
    return texts;
}

/// Empty when the field is missing, or given twice.
std::string Field(const FormFields& fields, const char* key) {
    return fields.count(key) == 1 ? fields.find(key)->second : "";
}

Status Change(LevelStore& store, const FormFields& fields) {
    const std::string function = Field(fields, kFunctionField);
    const std::string name = Field(fields, kNameField);
    const std::string kind = Field(fields, kIsTileField);
    // "1" means a tile and "0" a segment. A missing or repeated field reads as empty and is
    // refused here, before the store is touched.
    if (name.empty() || (kind != "0" && kind != "1")) return Status::bad_input;
    const bool isTile = kind == "1";

    if (function == kAdd) return store.Add(name, Field(fields, kDataField), isTile);
    if (function == kDelete) return store.Delete(name, isTile);
    const std::string oldName = Field(fields, kOldNameField);
    if (function == kRename && !oldName.empty()) return store.Rename(oldName, name, isTile);
    return Status::bad_input;
}

}  // namespace

std::string StatusAnswer(Status status) {
    return Answer(status, JsonNode::Object());
}

std::string AnswerLevelRequest(LevelStore& store, const FormFields& fields) {
    try {
        if (Field(fields, kFunctionField) != kLoadAll) return StatusAnswer(Change(store, fields));
        return Answer(
            Status::success,
            JsonNode::Object().Set(kTilesMember, ByName(store.Tiles())).Set(kSegmentsMember, ByName(store.Segments())));
    } catch (const std::exception& error) {
        // Not through Log, which belongs to the main thread.
        std::fprintf(stderr, "level server: %s\n", error.what());
        // The client gets the bare status; the text of the error goes to stderr alone.
        return StatusAnswer(Status::failed);
    }
}

}  // namespace tandril
