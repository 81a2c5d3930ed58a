#pragma once

#include "shell/ui/window_base.h"

namespace lantern {

class Text;

// Asks for a rating, and then goes home to the title whatever the answer. Nothing opens it at present.
class Window_Aprise : public WindowBase {
public:
    static constexpr WindowName kName = WindowName::Window_Aprise;

    static void Describe(Schema<Window_Aprise>& schema);

    void Init(WindowName name) override;
    void Close() override;
    void Btn_Aprise();

private:
    Ref<Text> m_ContentText;
    Ref<Text> m_ApriseText;
    Ref<Text> m_CancelText;
    Ref<Node> m_MaskTrans;
};

}  // namespace lantern
