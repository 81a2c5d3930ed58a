#include "identity/popups/identity_pop.h"

#include <stdexcept>

#include "engine/io/resources.h"
#include "engine/scene/template.h"
#include "identity/authentication_flow.h"

namespace lantern {

Node& CopyResource(std::string_view name, Node* parent) {
    const TemplatePtr source = Resources::Load<Template>(name);
    Node* copy = source ? source->Instantiate(parent) : nullptr;
    if (!copy) throw std::runtime_error("The resources have no template " + std::string(name));
    return *copy;
}

void ControlListener::Bind(Event& event, Action call) {
    if (!m_Listening) m_Listening = std::make_unique<Object>();
    event.AddListener(*m_Listening, std::move(call));
}

void IdentityPop::Closed() {
    const Action closeAction = Dismiss();
    Authentication_Flow::DestroyRoot(false);
    if (closeAction) closeAction();
}

Action IdentityPop::Dismiss() {
    GetNode().SetActive(false);
    GetNode().Destroy();
    return std::exchange(m_CloseAction, nullptr);
}

}  // namespace lantern
