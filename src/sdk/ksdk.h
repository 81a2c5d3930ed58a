#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "sdk/zip_helper.h"

namespace lantern {

class FontAsset;

// The root of the SDK layer, on the object "K_SDK". It starts the layer's services in order, and receives the
// messages that the device sends to that object.
class KSDK : public Component {
public:
    using UnZipHandler = K_SDK::ZipHelper::UnZipCallback;

    static void Describe(Schema<KSDK>& schema);

    // Made on first use. Null, with a warning, once it has been destroyed or the application is shutting down.
    static KSDK* Instance();
    static const std::string& ChannelName();

    // Only the first call does anything. The argument is ignored.
    void Init(bool isDebug = false);
    bool IsSdkInit() const { return m_IsSdkInit; }

    // Starts the trusted clock unless it has a time.
    void GetServerTime();

    void ShowWeb(const std::string& url);
    void ShowWebView(const std::string& url);
    void UnZip(const std::string& path, const std::string& destination, UnZipHandler onUnZipCallBack);
    static bool CheckSupportASTC();
    static int GetNowLanguage();  // 1 for Chinese, 6 for Japanese, 2 for any other

    // Null until a bundle named "font" has brought one.
    const std::shared_ptr<const FontAsset>& GetFont() const { return m_Font; }

    // The device's messages.
    void AlertCallBack(const std::string& button);
    void PrivacyCall(const std::string& text);
    void IdafCallBack(const std::string& identifier);
    void UnZipCallBack(const std::string& result);

    void Start() override;
    void Update() override;

    // While this is set, losing the network ends the game with an alert.
    bool StartNetWorkCheck = false;

    std::function<void(const std::string& button)> OnAlertCallBack;
    Action OnPrivacyCall;
    UnZipHandler OnUnZipCallBack;

private:
    Routine WatchNetwork();
    Routine WaitForFont();
    Routine CountPlayTime();

    bool m_IsSdkInit = false;
    std::shared_ptr<const FontAsset> m_Font;
};

}  // namespace lantern
