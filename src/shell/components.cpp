/*
 * Gives the shell's component types to the engine's registry, each under a text name that matches
 * its C++ type name. The list is one chained expression, in which the result of one Add takes the
 * next. Each type is a template argument, so the headers that define the types are included here.
 * Listing a base does not bring in the types derived from it: PopBase, PopAd and BagPopBase have
 * an entry each.
 */
#include "shell/components.h"

#include "engine/scene/component_registry.h"
#include "shell/game_manager.h"
#include "shell/missions/mission_roots.h"
#include "shell/ui/frame_animation.h"
#include "shell/ui/guide.h"
#include "shell/ui/hover_reveal.h"
#include "shell/ui/image_effects.h"
#include "shell/ui/shown_once_done.h"
#include "shell/ui/sound_effect.h"
#include "shell/ui/ui_root.h"
#include "shell/windows/bag.h"
#include "shell/windows/bar.h"
#include "shell/windows/chat.h"
#include "shell/windows/confirmation.h"
#include "shell/windows/hint_shop.h"
#include "shell/windows/mission_tips.h"
#include "shell/windows/pause.h"
#include "shell/windows/rating.h"
#include "shell/windows/settings.h"
#include "shell/windows/store.h"
#include "shell/windows/title.h"

namespace lantern {

// Mission1 to Mission9 are aliases for instances of one template, MissionRoot, so they are nine
// distinct types and need nine entries. The names are plain strings that the compiler does not
// compare with the types, so renaming a class leaves its registered name as it was.
void RegisterShell(ComponentRegistry& registry) {
    registry.Add<BagItem>("BagItem")
        .Add<BagPopBase>("BagPopBase")
        .Add<GameManager>("GameManager")
        .Add<Guide>("Guide")
        .Add<GuideStep>("GuideStep")
        .Add<Mission1>("Mission1")
        .Add<Mission2>("Mission2")
        .Add<Mission3>("Mission3")
        .Add<Mission4>("Mission4")
        .Add<Mission5>("Mission5")
        .Add<Mission6>("Mission6")
        .Add<Mission7>("Mission7")
        .Add<Mission8>("Mission8")
        .Add<Mission9>("Mission9")
        .Add<MissionBase>("MissionBase")
        .Add<PanelBase>("PanelBase")
        .Add<ParticleMask>("ParticleMask")
        .Add<PlayFrameBySprites>("PlayFrameBySprites")
        .Add<PopAd>("PopAd")
        .Add<PopBase>("PopBase")
        .Add<ScreenAdaptCtrl>("ScreenAdaptCtrl")
        .Add<HoverReveal>("HoverReveal")
        .Add<SetColor>("SetColor")
        .Add<ShownOnceDone>("ShownOnceDone")
        .Add<SoundEffect>("SoundEffect")
        .Add<StoreItem>("StoreItem")
        .Add<TipItem>("TipItem")
        .Add<UIImageAnimation>("UIImageAnimation")
        .Add<UIRoot>("UIRoot")
        .Add<Window_AlreadyBuyTip>("Window_AlreadyBuyTip")
        .Add<Window_Aprise>("Window_Aprise")
        .Add<Window_Bag>("Window_Bag")
        .Add<Window_CW>("Window_CW")
        .Add<Window_Chat>("Window_Chat")
        .Add<Window_Common>("Window_Common")
        .Add<Window_Pause>("Window_Pause")
        .Add<Window_Setting>("Window_Setting")
        .Add<Window_Start>("Window_Start")
        .Add<Window_Store>("Window_Store")
        .Add<Window_Tips>("Window_Tips");
}

}  // namespace lantern
