#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "foundation/net/form_request.h"

namespace tandril {

/// The level server's records, kept as the two level documents in a folder. The server owns it and lets one request in
/// at a time. A change is on the disk before it counts as a success; one that cannot be written throws.
class LevelStore {
public:
    using Status = Brevant::Network::PHPResponseType;

    struct Record {
        std::string name;
        /// As it stands in its document, from the line feed before its opening brace.
        std::string text;
    };
    using Records = std::vector<Record>;

    static constexpr std::size_t kMaxRecordBytes = 512 << 10;
    /// What all the records may weigh in the answer that carries them to the editor, where each is escaped once more
    /// and so may be twice as long as it is here. The editor takes no larger answer than its client's limit, and would
    /// be left unable to load any record at all; the rest of that limit is room for the answer's own words.
    static constexpr std::size_t kMaxServedBytes = HttpRequest::kDefaultMaxBytes - (4 << 10);

    /// A folder without documents starts from the packaged ones. Throws when another server has the folder or a
    /// document is damaged, which is then left as it is.
    explicit LevelStore(const std::filesystem::path& folder);

    const Records& Tiles() const { return tiles_.records; }
    const Records& Segments() const { return segments_.records; }

    /// Replaces the record of that name in its place, or adds it at the end. A segment that names a tile which is not
    /// here is refused as not_found, since the game could then load no segment at all. Here and in Rename, a change
    /// after which the records would weigh more than kMaxServedBytes is refused as bad_input.
    Status Add(const std::string& name, std::string_view text, bool isTile);
    /// The segments that use a tile follow it.
    Status Rename(const std::string& from, const std::string& to, bool isTile);
    Status Delete(const std::string& name, bool isTile);

private:
    struct Document {
        std::string_view resourceName, arrayKey, opening;
        Records records;
    };

    std::filesystem::path FileOf(const Document& document) const;
    void Read(Document& document) const;
    void Commit(Document& document, Records records) const;
    /// The segments as they would be with the tile renamed. An empty new name takes the tile out.
    Records SegmentsWithTileReplaced(const std::string& from, const std::string& to) const;

    std::filesystem::path folder_;
    Files::FolderLock lock_;
    Document tiles_{"ServerData_Tiles", "Tiles", R"({"Version":1,"Tiles":[)"};
    Document segments_{"ServerData_Segments", "Segments", R"({"Version":1,"Level":"default","Segments":[)"};
};

}  // namespace tandril
