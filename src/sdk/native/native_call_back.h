#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lantern {

// Turns the ad messages of the device's Java side into events.
class NativeCallBack : public Component {
public:
    static void Describe(Schema<NativeCallBack>& schema);

    // Does nothing while there is no object "K_SDK" to live under.
    static void Create();
    static NativeCallBack* Instance();

    void InterstitialClose(const std::string& text);
    void RewardClose(const std::string& text);
    void RewardCallBack(const std::string& text);
    void InitCallBack(const std::string& text);
    void AdLog(const std::string& text);
};

}  // namespace lantern
