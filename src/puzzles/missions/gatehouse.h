#pragma once

#include "engine/animation/tween_animation.h"
#include "puzzles/missions/script.h"
#include "shell/ui/frame_animation.h"

// The scripts of mission 4.
namespace lantern {

// The yard's captions and remarks, and the stair as it stands on coming back.
class M4ShopTop : public PlaceScript {
public:
    static void Describe(Schema<M4ShopTop>& schema);

    void Start() override;
    void M4BtnTop1() { Caption("2011"); }
    void M4BtnTop4() { Caption("2014"); }
    void M4FirstOpenDoor() { SayOnce("29", "M4FirstOpenDoor"); }
    void M4FirstOpenWell() { SayOnce("31", "M4FirstOpenWell"); }

private:
    Ref<Node> DownStone;
    Ref<Image> BtnEngine;
};

// The engine: oiled on both sides and cranked, it lowers the stone.
class OnsetAnim : public SceneScript {
public:
    static void Describe(Schema<OnsetAnim>& schema);

    void OnEnable() override { OfferCrank(); }
    void UseOil();
    void UseRocker();

private:
    void OfferCrank();
    void LowerStone();

    Ref<UIImageAnimation> RotateRope;
    Ref<UIImageAnimation> RotateGear;
    Ref<TweenAnimation> bigGear;
    Ref<TweenAnimation> bigGear1;
    Ref<TweenAnimation> BrownGear;
    Ref<TweenAnimation> DownStone;
    Ref<Image> PutM3Rocker;
    Ref<Node> panelEngine;
    Ref<Node> Back;
    bool isPlay = true;  // it has yet to start
};

}  // namespace lantern
