#include "core/helpers/node_search.h"

#include <fmt/core.h>

#include "core/helpers/type_name.h"
#include "engine/base/platform_log.h"

namespace lantern::EngineExtensions {
namespace {

Node* IfNamed(Node& node, std::string_view name) {
    return node.Name() == name ? &node : nullptr;
}

Node* IfTagged(Node& node, std::string_view tag) {
    return node.Tag() == tag ? &node : nullptr;
}

}  // namespace

Node* detail::FindByPath(Node& node, std::string_view name, bool reportError) {
    Node* found = node.Find(name);
    if (!found && reportError) PlatformLog::Error(fmt::format("Transform is null, name = {}", name));
    return found;
}

Node* detail::FindDepthFirstOrReport(Node& node, std::string_view childName) {
    Node* found = FindChildObjectByName(node, childName);
    if (!found) PlatformLog::Error(fmt::format("cann't find child transform {0} in {1}", childName, node.Name()));
    return found;
}

void detail::ReportMissingComponent(const std::type_info& type) {
    PlatformLog::Error("Component is null, type = " + TypeName(type));
}

Node* FindChild_ByName(Node& node, std::string_view name) {
    return BFSVisit(node, IfNamed, name);
}

Node* FindChild_ByTag(Node& node, std::string_view tagName) {
    return BFSVisit(node, IfTagged, tagName);
}

Node* FindChildObjectByName(Node& parent, std::string_view childName) {
    return DFSVisit(parent, IfNamed, childName);
}

Node* GetChildByName(Node& node, std::string_view name, bool /*recursive*/, bool includeInactive) {
    if (!includeInactive && !node.IsActiveSelf()) return nullptr;
    for (Node* child : node.Children()) {
        if (Node* found = FindChildObjectByName(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace lantern::EngineExtensions
