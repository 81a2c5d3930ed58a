#pragma once

#include "shell/ui/window_base.h"

namespace lantern {

class Image;

// A pause screen that advertises another of the maker's games. Nothing opens it at present.
class Window_Pause : public WindowBase {
public:
    static constexpr WindowName kName = WindowName::Window_Pause;

    static void Describe(Schema<Window_Pause>& schema);

    void Init(WindowName name) override;
    void Open() override;
    void Btn_AdClick();

private:
    Ref<Image> m_MaskImage;
    Ref<Node> m_BgTrans;
};

}  // namespace lantern
