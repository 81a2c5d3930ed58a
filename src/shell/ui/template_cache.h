#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace lantern {

// Templates of the bundle "prefabs", each loaded once.
class TemplateCache {
public:
    // The T on the root of a new copy. Null, with an error line, when there is no such template or it has no T.
    template <class T>
    T* Make(const std::string& name, Node* parent) {
        Node* root = Copy(name, parent);
        T* component = root ? root->GetComponent<T>() : nullptr;
        if (root && !component) Reject(*root);
        return component;
    }

private:
    Node* Copy(const std::string& name, Node* parent);
    static void Reject(Node& root);

    std::mutex m_Mutex;
    std::map<std::string, TemplatePtr> m_Templates;
};

}  // namespace lantern
