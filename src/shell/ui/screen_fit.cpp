/*
 * Computes how the reference resolution lies on the screen and keeps the result in an application
 * slot, from which the static getters read. Start and each resize go through Fit; before the first
 * Fit the getters give the defaults of Facts.
 */
#include "shell/ui/screen_fit.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "core/log.h"
#include "engine/application.h"
#include "engine/ui/canvas.h"
#include "platform/device.h"

namespace lantern {

namespace {

// Longer side over shorter side: 4:3 is about 1.33 and counts as a pad, 16:9 is about 1.78 and
// doesn't.
constexpr float kWidestPad = 1.7f;

struct Facts {
    ScreenFit fit;
    bool isPad = false;
};

}  // namespace

ScreenFit ScreenFit::Apply(CanvasScaler& scaler) {
    const Vec2 reference = scaler.ReferenceResolution();
    const Vec2 pixels(Screen::PixelSize());
    const float aspect = pixels.x / pixels.y;
    const bool narrow = aspect < reference.x / reference.y;
    scaler.SetMatchWidthOrHeight(narrow ? 0.0f : 1.0f);
    // With a reference of 1000 by 2000, a screen of 1500 by 2000 matches the height and gives 1500
    // / (2000 / 2000 * 1000) = 1.5.
    const float scale = narrow ? 1 : pixels.x / (pixels.y / reference.y * reference.x);
    return {aspect, {scale, scale, 1}, reference * scale};
}

bool ScreenAdaptCtrl::IsPad() {
    return App().Slot<Facts>().isPad;
}

float ScreenAdaptCtrl::ScreenAspect() {
    return App().Slot<Facts>().fit.aspect;
}

Vec3 ScreenAdaptCtrl::FullScreenScale() {
    return App().Slot<Facts>().fit.fullScreenScale;
}

Vec3 ScreenAdaptCtrl::FullScreenSize() {
    return {App().Slot<Facts>().fit.fullScreenSize, 0};
}

void ScreenAdaptCtrl::ScreenAdapt() {
    std::string model = Device::Instance().model;
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // plain char can hold.
    for (char& letter : model) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    Log::i(model);
    if (model.starts_with("ipad")) Log::i("Screen adapt IPad");
    Fit();
    Log::i(fmt::format("适配 is ipad {}", IsPad() ? "True" : "False"));
}

void ScreenAdaptCtrl::Fit() {
    Facts& facts = App().Slot<Facts>();
    facts.fit = ScreenFit::Apply(*Ref(GetComponent<CanvasScaler>()));
    // Taking the larger of the ratio and its inverse gives the same answer in portrait and
    // landscape.
    facts.isPad = std::max(facts.fit.aspect, 1 / facts.fit.aspect) <= kWidestPad;
}

}  // namespace lantern
