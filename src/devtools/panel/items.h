#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/gui.h"

// What the debug panel is made of.
namespace lantern {
namespace Kestrin::Develope {

using TextSource = std::function<std::string()>;

// An item of the tree, which draws itself into the rectangle it is given.
class IDevGUIRenderer {
public:
    virtual ~IDevGUIRenderer() = default;

    const std::string& NameID() const { return m_NameID; }
    virtual void DrawGUI(const Rect& rect) = 0;

protected:
    explicit IDevGUIRenderer(std::string nameID) : m_NameID(std::move(nameID)) {}

    std::string m_NameID;
};

using DevItem = std::shared_ptr<IDevGUIRenderer>;

// An item that owns others.
class IDevGUIContainer : public IDevGUIRenderer {
public:
    virtual const std::vector<DevItem>& GetContents() const = 0;
    virtual void AddContent(DevItem item) = 0;
    virtual IDevGUIRenderer* FindChild(const std::string& nameID) const = 0;

protected:
    using IDevGUIRenderer::IDevGUIRenderer;
};

// An item that leads to another panel.
class IDevGUILinkerCommand {
public:
    virtual void Back() {}
    virtual void Next() {}
    virtual IDevGUIContainer* PrevPannel() const { return nullptr; }
    virtual IDevGUIContainer* NextPannel() const { return nullptr; }

protected:
    ~IDevGUILinkerCommand() = default;
};

// An item that can be pressed.
class IDevGUILayoutButton {
public:
    virtual void OnClick() = 0;

protected:
    ~IDevGUILayoutButton() = default;
};

// The space in which panels draw, whatever the screen.
inline constexpr Vec2 kPanelSpace{640, 1138};

// A page of items, in columns that scroll.
class DevPannel : public IDevGUIContainer {
public:
    explicit DevPannel(std::string nameID) : IDevGUIContainer(std::move(nameID)) {}

    const std::vector<DevItem>& GetContents() const override { return m_Contents; }
    void AddContent(DevItem item) override;
    IDevGUIRenderer* FindChild(const std::string& nameID) const override;
    void DrawGUI(const Rect& rect) override;

    int btnWidth = 200;
    int btnHeight = 50;
    int perColumnShowCount = 15;
    int btnSpacing = 10;

private:
    std::vector<DevItem> m_Contents;
    Vec2 m_ScrollPos{0};
};

// A button that shows its name.
class BaseDevButton : public IDevGUIRenderer, public IDevGUILayoutButton {
public:
    void DrawGUI(const Rect& rect) override;

protected:
    using IDevGUIRenderer::IDevGUIRenderer;
};

// A button that runs an action. With `getName`, its name follows the last part of that path.
class DevButtonDelegate : public BaseDevButton {
public:
    DevButtonDelegate(std::string nameID, Action onClick, TextSource getName = {})
        : BaseDevButton(std::move(nameID)), m_OnClick(std::move(onClick)), m_GetName(std::move(getName)) {}

    void OnClick() override;
    void DrawGUI(const Rect& rect) override;

private:
    Action m_OnClick;
    TextSource m_GetName;
};

// Goes to the panel before, or with none closes the overlay.
class DevButtonBack : public BaseDevButton, public IDevGUILinkerCommand {
public:
    DevButtonBack(std::string nameID, IDevGUIContainer* prevPannel)
        : BaseDevButton(std::move(nameID)), m_PrevPannel(prevPannel) {}

    void OnClick() override { Back(); }
    void Back() override;
    IDevGUIContainer* PrevPannel() const override { return m_PrevPannel; }

private:
    IDevGUIContainer* m_PrevPannel;
};

// Goes to a panel, which it owns.
class DevButtonNext : public BaseDevButton, public IDevGUILinkerCommand {
public:
    DevButtonNext(std::string nameID, std::shared_ptr<IDevGUIContainer> nextPannel)
        : BaseDevButton(std::move(nameID)), m_NextPannel(std::move(nextPannel)) {}

    void OnClick() override { Next(); }
    void Next() override;
    IDevGUIContainer* NextPannel() const override { return m_NextPannel.get(); }

private:
    std::shared_ptr<IDevGUIContainer> m_NextPannel;
};

// Shows what `getName` says now, or else its name.
class DevLabel : public IDevGUIRenderer {
public:
    DevLabel(std::string nameID, TextSource getName)
        : IDevGUIRenderer(std::move(nameID)), m_GetName(std::move(getName)) {}

    std::string Text() const { return m_GetName ? m_GetName() : m_NameID; }
    void DrawGUI(const Rect& rect) override;

private:
    TextSource m_GetName;
};

// How labels look, taken from the skin on first use.
struct DevDrawStyle {
    DevDrawStyle();
    static const DevDrawStyle& Instance();

    GuiStyle labelStyle;
    GuiStyle labelBackgroundStyle;
};

}  // namespace Kestrin::Develope

// A text field. Despite its name, the handler hears every change.
class DevInput : public Kestrin::Develope::IDevGUIRenderer {
public:
    using Handler = std::function<void(const std::string&)>;

    DevInput(std::string nameID, Handler onInputComplete)
        : IDevGUIRenderer(std::move(nameID)), m_OnInputComplete(std::move(onInputComplete)) {}

    void DrawGUI(const Rect& rect) override;

private:
    Handler m_OnInputComplete;
    std::string m_Input;
};

}  // namespace lantern
