#pragma once

#include <string>
#include <vector>

#include "puzzles/lock_base.h"

namespace lantern {

// A keypad, whose triggers are pressed in the order of a code.
class LockClickBase : public LockBase {
public:
    static void Describe(Schema<LockClickBase>& schema);

    void Btn_TriggerClick(int index) override;
    // How many presses the code has been given since it was last refused.
    int Presses() const { return static_cast<int>(m_MyKey.size()); }

private:
    bool HasBanner() const override { return true; }

    std::string m_Key;  // the triggers' numbers, one after the other
    std::string m_MyKey;
};

// A board of tiles that taps turn grey and white again. The right ones must be grey, and no others.
class LockSelectBase : public LockBase {
public:
    static void Describe(Schema<LockSelectBase>& schema);

    void Btn_TriggerClick(int index) override;

private:
    void ShowSolved() override;

    std::vector<int> m_Key;
    std::vector<int> m_MyKey;
};

}  // namespace lantern
