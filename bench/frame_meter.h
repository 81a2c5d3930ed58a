#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/ref.h"
#include "engine/host/presenter.h"
#include "engine/render/software_surface.h"

namespace lantern {

class MissionBase;

// How long `work` takes, in milliseconds.
double Timed(const Action& work);

// Runs and draws the game's frames in software, and keeps their times in milliseconds.
class FrameMeter {
public:
    void Measure(const Action& runFrame);

    double LogicPercentile99() const;  // frames that saved aside
    double DrawingPercentile99() const;
    double LongestOpening() const { return m_LongestOpening; }

private:
    bool HasSaved();
    bool HasOpenedSomething();

    SoftwareSurface m_Surface;
    Presenter m_Presenter{m_Surface};
    std::vector<float> m_Logic;
    std::vector<float> m_Drawing;  // of the frames that changed
    double m_LongestOpening = 0;
    int m_OpeningFramesLeft = 0;
    std::vector<const void*> m_Open;
    Ref<MissionBase> m_Mission;
    std::filesystem::file_time_type m_LastSave;
};

}  // namespace lantern
