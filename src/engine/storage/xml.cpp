/*
 * Converts between XML text and a tree of plain elements, with pugixml doing the parsing and
 * printing. Parse copies the library's tree into XmlElement values, and ToXml builds a library
 * tree from them, both by recursion. Child and FindAll hand out pointers into the element's own
 * tree, which stay good only while it lives and its child lists are unchanged.
 */
#include "engine/storage/xml.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

namespace tandril {
namespace {

// Keeps a hostile document from exhausting the stack.
constexpr int kMaxDepth = 64;

// The root is at depth 0, so 65 nested levels are accepted; a 66th returns false all the way up,
// and Parse drops the half-filled tree.
bool Read(pugi::xml_node node, XmlElement& element, int depth) {
    if (depth > kMaxDepth) return false;
    element.name = node.name();
    // Takes only the first piece of text directly inside the node; a later piece, after a child
    // element, is not kept.
    element.text = node.text().get();
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && !Read(child, element.children.emplace_back(), depth + 1))
            return false;
    }
    return true;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Set before the children are appended, so that the text is printed ahead of them.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) Write(child, node);
}

void Collect(const XmlElement& element, std::string_view name, std::vector<const XmlElement*>& found) {
    if (element.name == name) found.push_back(&element);
    for (const XmlElement& child : element.children) Collect(child, name, found);
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    // The added flag keeps white space that is an element's whole content, while indentation
    // between elements is still dropped.
    if (!parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return std::nullopt;
    }
    XmlElement root;
    if (!Read(parsed.document_element(), root, 0)) return std::nullopt;
    return root;
}

std::string XmlElement::ToXml() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

std::string XmlElement::Attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &std::pair<std::string, std::string>::first);
    return found == attributes.end() ? std::string() : found->second;
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::vector<const XmlElement*> XmlElement::FindAll(std::string_view elementName) const {
    std::vector<const XmlElement*> found;
    Collect(*this, elementName, found);
    return found;
}

}  // namespace tandril
