/*
 * Finds or builds the nodes that component singletons live on, and takes them down again. The
 * header's templates come here through Host when the scene has no such component yet, and through
 * Retire on disposal. Test mode, kept in an application slot, changes both ends.
 */
#include "core/component_singleton.h"

#include <vector>

#include "core/helpers/text.h"

namespace lantern::Kestrin::Core {
namespace {

struct CreatorState {
    bool isUnitTestMode = false;
};

Node& MakeNode(std::string name, Node* parent, bool dontDestroy) {
    Node& node = Node::Create(std::move(name), parent);
    if (dontDestroy && !ComponentSingletonCreator::IsUnitTestMode()) node.KeepAcrossSceneLoads();
    return node;
}

}  // namespace

bool ComponentSingletonCreator::IsUnitTestMode() {
    return App().Slot<CreatorState>().isUnitTestMode;
}

void ComponentSingletonCreator::SetIsUnitTestMode(bool value) {
    App().Slot<CreatorState>().isUnitTestMode = value;
}

Node* ComponentSingletonCreator::FindSceneObject(std::string_view path, bool build, bool dontDestroy) {
    const auto names = path.empty() ? std::vector<std::string>() : SplitAt(path, '/');
    return FindSceneObject(nullptr, names, 0, build, dontDestroy);
}

// Takes one name per call. For K_SDK/TimeMgr it looks for K_SDK in the whole scene, then for
// TimeMgr from that node.
Node* ComponentSingletonCreator::FindSceneObject(Node* root, std::span<const std::string> subPath, std::size_t index,
                                                 bool build, bool dontDestroy) {
    if (index >= subPath.size()) return nullptr;
    const std::string& name = subPath[index];
    Node* node = root ? root->Find(name) : Scene::Instance().Find(name);
    // Only the top-level node is marked to survive scene loads; those below it hang on it.
    if (!node && build) node = &MakeNode(name, root, dontDestroy && index == 0);
    if (!node || index + 1 == subPath.size()) return node;
    return FindSceneObject(node, subPath, index + 1, build, dontDestroy);
}

void ComponentSingletonCreator::Retire(Node& node) {
    if (IsUnitTestMode()) return node.DestroyNow();
    // Switched off and detached before Destroy, so that a search finds it neither as active nor
    // under its old parent.
    node.SetActive(false);
    node.SetParent(nullptr);
    node.Destroy();
}

Node& ComponentSingletonCreator::Host(std::string_view path, bool dontDestroy, const std::type_info& type) {
    Node* host = FindSceneObject(path, true, dontDestroy);
    // An empty path gives no node even when building, so the singleton gets a top-level one named
    // after its type.
    return host ? *host : MakeNode("Singleton of " + TypeName(type), nullptr, dontDestroy);
}

}  // namespace lantern::Kestrin::Core
