/*
 * Times the game frame by frame. Measure runs one frame of logic, draws it through the software
 * presenter and files both durations; the getters later reduce them to a percentile or a maximum.
 * To decide where a time counts, it compares the data folder's stamp, the open windows and pop-ups
 * and the current mission with what the previous call saw.
 */
#include "frame_meter.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/scene/scene.h"
#include "shell/missions/mission_base.h"
#include "shell/missions/pop_base.h"
#include "shell/ui/window_base.h"

namespace lantern {
namespace {

constexpr int kOpeningFrames = 20;  // as long as a pop-up takes to grow

// Takes a copy, since nth_element reorders the list. It needs at least one time; of 200 it returns
// the one at index 198 in rising order.
double Percentile99(std::vector<float> times) {
    const auto place = times.begin() + static_cast<std::ptrdiff_t>(times.size() * 99 / 100);
    std::ranges::nth_element(times, place);
    return *place;
}

}  // namespace

double Timed(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void FrameMeter::Measure(const Action& runFrame) {
    bool painted = false;
    const double logic = Timed(runFrame);
    const double drawing = Timed([&] { painted = m_Presenter.Present(); });
    // The first frame is compared with a default stamp, so it counts as one that saved.
    if (!HasSaved()) m_Logic.push_back(static_cast<float>(logic));
    if (painted) m_Drawing.push_back(static_cast<float>(drawing));

    if (HasOpenedSomething()) m_OpeningFramesLeft = kOpeningFrames;
    const Ref mission = Scene::Instance().FindComponent<MissionBase>();
    if (std::exchange(m_Mission, mission) != mission || !mission) {
        // A mission loads behind black and fades in for two seconds, in which its pictures are decoded.
        m_OpeningFramesLeft = 0;
        // The pause lies outside both timed spans, so it enters no result.
        if (mission) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (m_OpeningFramesLeft == 0) return;
    --m_OpeningFramesLeft;
    m_LongestOpening = std::max(m_LongestOpening, logic + drawing);
}

double FrameMeter::LogicPercentile99() const {
    return Percentile99(m_Logic);
}

double FrameMeter::DrawingPercentile99() const {
    return Percentile99(m_Drawing);
}

// A save renames its file into place, which stamps the folder.
bool FrameMeter::HasSaved() {
    const auto stamp = std::filesystem::last_write_time(App().Setup().dataDir);
    return std::exchange(m_LastSave, stamp) != stamp;
}

bool FrameMeter::HasOpenedSomething() {
    std::vector<const void*> open;
    Scene::Instance().ForEachLive([&](Component& component) {
        if (dynamic_cast<PopBase*>(&component) || dynamic_cast<WindowBase*>(&component)) open.push_back(&component);
    });
    // The addresses are only compared, never followed, so m_Open may hold those of components that
    // are gone.
    const auto isNew = [&](const void* each) { return std::ranges::count(m_Open, each) == 0; };
    const bool opened = std::ranges::any_of(open, isNew);
    m_Open = std::move(open);
    return opened;
}

}  // namespace lantern
