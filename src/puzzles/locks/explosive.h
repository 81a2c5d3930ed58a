#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "shell/missions/pop_base.h"

namespace lantern {

class TweenAnimation;

// The blast hole. Powders go in a measure at a time, and the match blows the boulder open if they follow the recipe.
class M7MakeExplosive : public PopBase {
public:
    static void Describe(Schema<M7MakeExplosive>& schema);

    // The boulder is part of the view, so it must look right before this close-up has ever woken.
    void Init(const std::vector<std::string>& /*parameters*/) override { ShowSavedState(); }
    void Awake() override { ShowSavedState(); }

    // A tap on the hole.
    void Btn_SetProp();
    // After the words about a wrong mix.
    void ChatEnd(const std::string& paragraphId);
    // For the end of `shake`.
    void OnComplete();

private:
    void ShowSavedState();
    void AddMeasure(std::size_t powder);
    void Explode();
    void Fizzle();
    void OpenTunnel();
    void EmptyHole(bool fade);

    Ref<Image> m_SetIcon;                   // the hole
    Ref<Image> SetIconImage;                // the measure on its way in
    std::array<SpritePtr, 3> m_SetSprites;  // sulphur, saltpetre and charcoal
    std::vector<Ref<Image>> m_Layers;       // the powder in the hole, a layer a measure from the bottom up
    std::string m_Key = "001112222";        // the recipe, in those numbers
    std::string m_MyKey;
    std::string m_FailedTopTextId;

    Ref<Image> m_Ignite;     // what the blast takes away
    Ref<Image> m_Dark;       // the soot of a wrong mix
    Ref<Image> M7BtnTop3;    // the boulder's place to tap while it is whole
    Ref<Image> BtnStone3;    // the way into the tunnel
    Ref<Image> OpenBourock;  // what the blast leaves
    Ref<Image> BrokenStone;
    Ref<Image> smoke;
    Ref<TweenAnimation> shake;
};

}  // namespace lantern
