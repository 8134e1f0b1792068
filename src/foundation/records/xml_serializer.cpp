#include "foundation/records/xml_serializer.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/scene/log.h"
#include "engine/storage/files.h"

namespace tandril::XmlSerializer::detail {

std::string RootName(const std::type_info& type) {
    std::string name = TypeName(type);
    // The brackets and commas of a template's name cannot stand in an element's.
    std::ranges::replace_if(
        name, [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

bool WriteDocument(const XmlElement& root, const std::filesystem::path& path) {
    try {
        Files::WriteAtomically(path, root.ToXml());
        return true;
    } catch (const std::system_error& error) {
        const std::error_code code = error.code();
        const bool failedPartWay = code == std::errc::no_space_on_device || code == std::errc::file_too_large ||
                                   code == std::errc::io_error || code.value() == EDQUOT;
        if (failedPartWay) return false;
        throw;
    }
}

std::optional<XmlElement> ReadDocument(const std::filesystem::path& path) {
    const std::optional<std::string> text = Files::Read(path);
    return text ? XmlElement::Parse(*text) : std::nullopt;
}

}  // namespace tandril::XmlSerializer::detail
