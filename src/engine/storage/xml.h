#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tandril {

// One element of an XML document, which owns the elements inside it. A document is its root element.
struct XmlElement {
    std::string name;
    std::string text = {};
    std::vector<std::pair<std::string, std::string>> attributes = {};
    std::vector<XmlElement> children = {};

    // Nothing when the text is not well-formed or is nested absurdly deep.
    static std::optional<XmlElement> Parse(std::string_view document);
    // A whole document, with its declaration.
    std::string ToXml() const;

    // Empty when absent.
    std::string Attribute(std::string_view attributeName) const;
    // The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
    // Every element of that name at any depth, this one included, in document order.
    std::vector<const XmlElement*> FindAll(std::string_view elementName) const;
};

}  // namespace tandril
