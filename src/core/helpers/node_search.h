#pragma once

#include <deque>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/node.h"

// Searches of a node's descendants and ancestors. Inactive nodes count unless a parameter says otherwise.
namespace lantern::EngineExtensions {

namespace detail {

enum class Order { BreadthFirst, DepthFirst };

template <class TR, class Visit, class TP>
TR Walk(Order order, Node& root, Visit& visitFunc, const TP& para, const TR& failReturnValue) {
    for (std::deque<Node*> waiting{&root}; !waiting.empty();) {
        Node& node = *waiting.front();
        waiting.pop_front();
        TR result = visitFunc(node, para);
        bool found = result != failReturnValue;
        if constexpr (std::is_pointer_v<TR>) found = found && result;
        if (found) return result;
        const auto place = order == Order::DepthFirst ? waiting.begin() : waiting.end();
        waiting.insert(place, node.Children().begin(), node.Children().end());
    }
    return failReturnValue;
}

Node* FindByPath(Node& node, std::string_view name, bool reportError);
Node* FindDepthFirstOrReport(Node& node, std::string_view childName);
void ReportMissingComponent(const std::type_info& type);

template <class T>
T* ComponentOf(Node* node, bool reportError = true) {
    T* component = node ? node->GetComponent<T>() : nullptr;
    if (node && !component && reportError) ReportMissingComponent(typeid(T));
    return component;
}

template <class T>
void CollectPostOrder(Node& node, bool includeInactive, std::vector<T*>& found) {
    if (!includeInactive && !node.IsActiveSelf()) return;
    for (Node* child : node.Children()) CollectPostOrder(*child, includeInactive, found);
    if (T* own = node.GetComponent<T>()) found.push_back(own);
}

}  // namespace detail

// The first result of `visitFunc(node, para)` that is neither null nor `failReturnValue`, the root visited first.
template <class Visit, class TP, class TR = std::invoke_result_t<Visit, Node&, const TP&>>
TR BFSVisit(Node& root, Visit visitFunc, const TP& para, std::type_identity_t<TR> failReturnValue = {}) {
    return detail::Walk(detail::Order::BreadthFirst, root, visitFunc, para, failReturnValue);
}

template <class Visit, class TP, class TR = std::invoke_result_t<Visit, Node&, const TP&>>
TR DFSVisit(Node& root, Visit visitFunc, const TP& para, std::type_identity_t<TR> failReturnValue = {}) {
    return detail::Walk(detail::Order::DepthFirst, root, visitFunc, para, failReturnValue);
}

// The shallowest match, the node itself included.
Node* FindChild_ByName(Node& node, std::string_view name);
Node* FindChild_ByTag(Node& node, std::string_view tagName);
// The first match depth-first, the parent itself included.
Node* FindChildObjectByName(Node& parent, std::string_view childName);
// The first match depth-first below the node. It always descends, and `includeInactive` is about `node` alone.
Node* GetChildByName(Node& node, std::string_view name, bool recursive = true, bool includeInactive = true);

// `name` is a child's, or a path of names with slashes.
template <class T>
T* FindComponent(Node& node, std::string_view name, bool reportError = true) {
    return detail::ComponentOf<T>(detail::FindByPath(node, name, reportError), reportError);
}

template <class T>
T* FindComponent_BFS(Node& node, std::string_view childName) {
    return detail::ComponentOf<T>(FindChild_ByName(node, childName));
}

template <class T>
T* FindComponent_DFS(Node& node, std::string_view childName) {
    return detail::ComponentOf<T>(detail::FindDepthFirstOrReport(node, childName));
}

template <class T>
T* FindComponentInAncestors(const Node* node) {
    return node ? node->GetComponentInParent<T>() : nullptr;
}

// Both forms descend: `recursive` lists descendants before their ancestor, the other the ancestor first.
template <class T>
std::vector<T*> FindComponentsInChildren(Node& node, bool recursive = true, bool includeInactive = true) {
    if (!recursive) return node.GetComponentsInChildren<T>(includeInactive);
    std::vector<T*> found;
    detail::CollectPostOrder(node, includeInactive, found);
    return found;
}

}  // namespace lantern::EngineExtensions
