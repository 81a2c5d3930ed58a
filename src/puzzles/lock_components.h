#pragma once

#include <string>

#include "puzzles/lock_base.h"

namespace lantern {

class Window_Common;

// Keeps one of the bar's buttons up while its own node is active and its lock is in play.
class LockBarButton : public Component {
public:
    static void Describe(Schema<LockBarButton>& schema);

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Show(Window_Common& bar) = 0;
    virtual void Hide(Window_Common& bar) = 0;

    Ref<LockBase> m_Lock;

private:
    bool IsDue() const;
    Routine ShowWhenDue();

    std::string m_NeedPreOperation;  // a progress key to wait for, if any
};

// Offers to open the lock for gold.
class ComponentSkip : public LockBarButton {
public:
    static void Describe(Schema<ComponentSkip>& schema);

private:
    void Show(Window_Common& bar) override;
    void Hide(Window_Common& bar) override;

    int m_Num = 1;  // the price
};

// Offers to put the lock's pieces back.
class ComponentReset : public LockBarButton {
    void Show(Window_Common& bar) override;
    void Hide(Window_Common& bar) override;
};

// Plays a paragraph when its lock opens.
class ComponentLockChat : public Component {
public:
    static void Describe(Schema<ComponentLockChat>& schema);

    void OnEnable() override;

private:
    Routine SpeakWhenOpen();

    Ref<LockBase> m_Lock;
    std::string m_ParagraphId;
};

}  // namespace lantern
