/*
 * Carries out a story step: checks the item in hand, exchanges items with the bag and saves the
 * step as 1 or 0. Init restores the done look from that value, without exchanging items again.
 * Subclasses decide when a step happens and call the look themselves after DoStep or UndoStep.
 */
#include "puzzles/operations/operation_base.h"

#include "engine/scene/schema.h"
#include "puzzles/progress.h"
#include "shell/saves/game_data_manager.h"
#include "shell/ui/ui_root.h"
#include "shell/windows/bag.h"

namespace lantern {

void OperationBase::Describe(Schema<OperationBase>& schema) {
    schema.Extends<SceneOperation>()
        .Extends<SceneChange>()
        .Field("m_OperationName", &OperationBase::m_OperationName)
        .Field("m_NeedSelectItemName", &OperationBase::m_NeedSelectItemName, "item")
        .Field("m_FailedTopTextId", &OperationBase::m_FailedTopTextId, "text")
        .Field("m_GetItemNames", &OperationBase::m_GetItemNames, "item")
        .Field("m_DeleteItemNames", &OperationBase::m_DeleteItemNames, "item");
}

void OperationBase::Init() {
    if (IsDone()) Complete();
}

int OperationBase::Value() const {
    // A step that was never saved reads as 0, which is not done.
    return GameDataManager::GetMissionData(m_OperationName, 0);
}

void OperationBase::SetValue(int value) {
    GameDataManager::SaveMissionData(m_OperationName, std::to_string(value));
}

bool OperationBase::HoldsNeededItem() const {
    // An empty name means that the step needs nothing in hand.
    return m_NeedSelectItemName.empty() || Bag()->IsSelect(m_NeedSelectItemName);
}

bool OperationBase::AskForNeededItem() const {
    if (HoldsNeededItem()) return true;
    ShowCaption(m_FailedTopTextId);
    return false;
}

void OperationBase::DoStep(Gain gain) {
    Give(m_GetItemNames, gain);
    TakeItems(m_DeleteItemNames);
    SetValue(1);
}

void OperationBase::UndoStep(Gain gain) {
    // Mirrors DoStep with the two lists swapped, so what was gained is taken and what was given up
    // comes back.
    TakeItems(m_GetItemNames);
    Give(m_DeleteItemNames, gain);
    SetValue(0);
}

void OperationBase::Give(const std::vector<std::string>& itemNames, Gain gain) {
    for (const std::string& name : itemNames) {
        Bag()->GiveItem(name);
        if (gain == Gain::Announced) UIRoot::Instance().ShowTopItem(name);
    }
}

}  // namespace lantern
