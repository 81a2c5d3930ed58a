#pragma once

#include <string>
#include <utility>

#include "devtools/panel/dev_utility.h"
#include "devtools/panel/items.h"

namespace lantern {

// Adds items to the debug panel. An item's path is the panels that lead to it and then its name, with slashes.
class DevelopeButtonRegister {
public:
    using TextSource = Kestrin::Develope::TextSource;

    virtual ~DevelopeButtonRegister() = default;

    virtual void Init() = 0;
    // What all of its paths begin with.
    virtual std::string foldRoot() const { return {}; }
    // Lower ones run first.
    virtual int index() const { return 0; }

    std::string PathCombine(const std::string& subPath) const;
    // The folder and the leaf.
    static std::pair<std::string, std::string> SplitPath(const std::string& origin);

    void AddLabel(const std::string& subPath, TextSource getText) const;
    void AddDelegateButton(const std::string& subPath, Action onClick) const;
    // At the path that the function gives now; the name goes on following it.
    void AddDelegateButton(const TextSource& getPath, Action onClick) const;
    void AddDelegateButtonWithLabel(const std::string& subPath, TextSource getText, Action onClick) const;
    void AddInput(const std::string& subPath, DevInput::Handler onInputComplete) const;

private:
    template <class Item, class... Args>
    void Add(const std::string& subPath, Args... args) const;
};

// The play times, and the way to the log viewer.
class DevBase_Main : public DevelopeButtonRegister {
public:
    void Init() override;
    int index() const override { return -999; }
};

// The way to the test scene.
class DevTestScene : public DevelopeButtonRegister {
public:
    void Init() override;
};

// A new register is added here.
using GameRegisters = Kestrin::Develope::DevModule<DevBase_Main, DevTestScene>;

}  // namespace lantern
