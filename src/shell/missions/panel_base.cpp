/*
 * Opens and closes a panel by switching its node on and off. Btn_Open goes through MissionManager,
 * which lists the panel and calls Open; calling Open directly would leave it off the stack that
 * ClosePanel works from.
 */
#include "shell/missions/panel_base.h"

#include "engine/scene/schema.h"
#include "sdk/ads/ad_manager.h"
#include "shell/missions/mission_manager.h"
#include "shell/ui/sound_manager.h"

namespace lantern {

void PanelBase::Describe(Schema<PanelBase>& schema) {
    schema.Field("m_IsDrakOpenClose", &PanelBase::m_IsDrakOpenClose).Method("Btn_Open", &PanelBase::Btn_Open);
}

void PanelBase::Btn_Open() {
    MissionManager::Instance().OpenPanel(*this);
}

void PanelBase::Open() {
    GetNode().SetActive(true);
    AdManager::Instance()->ShowInterstitialAd_WaitTime();
}

void PanelBase::Close() {
    SoundManager::Instance().PlayButtonEffect();
    GetNode().SetActive(false);
}

}  // namespace lantern
