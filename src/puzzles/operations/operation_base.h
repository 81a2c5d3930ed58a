#pragma once

#include <string>
#include <vector>

#include "puzzles/scene_change.h"
#include "shell/missions/scene_operation.h"

namespace lantern {

// A step of the story on a scene object: it may need an item in hand, gives and takes items, and changes the scene.
class OperationBase : public SceneOperation, public SceneChange {
public:
    static void Describe(Schema<OperationBase>& schema);

    void Init() override;
    int Value() const override;
    void SetValue(int value);
    bool IsDone() const { return Value() == 1; }

    // The done look, fading and at once; and the way back.
    virtual void CompleteTween() { FadeToDone(); }
    virtual void Complete() { JumpToDone(); }
    virtual void FlipTween() { FadeToUndone(); }

protected:
    // Whether the names of the items that the player gains are shown at the top.
    enum class Gain { Quiet, Announced };

    bool HoldsNeededItem() const;
    // The same, with the caption that says so when it is not held.
    bool AskForNeededItem() const;

    // Exchange the items and save the value; the look is the caller's.
    void DoStep(Gain gain);
    void UndoStep(Gain gain);

private:
    static void Give(const std::vector<std::string>& itemNames, Gain gain);

    std::string m_OperationName;  // the progress key
    std::string m_NeedSelectItemName;
    std::string m_FailedTopTextId;
    std::vector<std::string> m_GetItemNames;
    std::vector<std::string> m_DeleteItemNames;
};

}  // namespace lantern
