#pragma once

#include <string>
#include <vector>

#include "puzzles/scene_change.h"
#include "shell/missions/pop_base.h"

namespace lantern {

// A close-up that the player solves once. A kind makes its move in Btn_TriggerClick, calls LockOpen when the answer is
// met, and says in ShowSolved what the answer looks like.
class LockBase : public BagPopBase, public SceneChange {
public:
    static void Describe(Schema<LockBase>& schema);

    void Init(const std::vector<std::string>& parameters) override;
    void Open() override;
    void Close() override;

    // The one way to become solved: saves the key, spends the items and changes the scene. It acts only once.
    void LockOpen();
    // Shows the answer and opens.
    void Skip();
    // Puts the pieces back where they began; it never undoes an opening.
    virtual void LockReset() {}
    // A tap on that one of m_Triggers, while the lock is in play.
    virtual void Btn_TriggerClick(int /*index*/) {}

    bool LockOpend() const { return m_LockOpend; }
    // Neither solved nor on its way to opening.
    bool InPlay() const { return !m_LockOpend && !m_Opening; }

protected:
    // Init calls the first for a lock that is saved as solved, and otherwise the second.
    virtual void OpenInit();
    virtual void CloseInit();

    // Puts every piece where the answer has it, at once: for a skip and, without CloseInit before it, for OpenInit.
    virtual void ShowSolved() {}
    // The kind's own part of LockOpen, after the rest.
    virtual void OnOpened() {}
    // Whether a banner ad shows for as long as the close-up does.
    virtual bool HasBanner() const { return false; }

    // Taps on the image make that move while the lock is in play.
    void Hook(const Image& trigger, Action move);
    // For a kind that has met its answer and calls LockOpen after a delay: ends the play now.
    void BeginOpening();

    std::string m_OpreationName;  // the progress key
    Images m_Triggers;

private:
    void EndPlay();

    bool m_CompleteClose = false;
    std::vector<std::string> m_DeleteItemNames;
    int m_TipIndex = 0;
    bool m_Opening = false;
    bool m_LockOpend = false;
};

}  // namespace lantern
