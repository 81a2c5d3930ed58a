#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/io/asset_bundle.h"
#include "engine/scene/component.h"

namespace lantern::Kestrin::Asset {

// The load of one bundle, on an object of its own. A kind starts its work in LoadAB and calls Finish when that ends,
// with a bundle or without.
class AssetRequestBase : public Component {
public:
    virtual void Create(const std::string& name, bool isShowLoadUI, Action onComplete, Action onFiald);
    virtual AssetBundlePtr assetBundle() { return nullptr; }
    virtual bool isDone() { return false; }
    virtual bool isError() { return false; }
    virtual void LoadAB() {}
    virtual void ReLoad() {}

    // For a later caller who wants the same bundle.
    void AddCallbacks(Action onComplete, Action onFiald);

    // Each destroys the object, hides the loading indicator and calls the callers back in order.
    void OnComplete() { Conclude(m_OnComplete); }
    void OnFiald() { Conclude(m_OnFiald); }
    void Destroy();

    void SetUseTime();
    void Log(std::string_view text) const;

    std::string abName;
    std::string realName;
    std::string md5;
    std::function<void(AssetRequestBase&)> OnDone;
    double useTime = 0;    // milliseconds
    double startTime = 0;  // milliseconds since 1970
    bool isShowLoad = false;
    int state = -1;
    bool isCanReLoad = false;  // whether a failure is retried; up to the request's owner

protected:
    // Notes the time and has Poll run every frame from the next on, until the request finishes.
    void BeginPolling();
    virtual void Poll() {}
    void Finish();

    void ShowLoading() const;
    // Takes one of the retries that are left; false when there is none.
    bool SpendRetry(int& retries);

    AssetBundlePtr m_AssetBundle;

private:
    Routine PollEveryFrame();
    void Conclude(std::vector<Action>& callbacks);

    std::vector<Action> m_OnComplete;
    std::vector<Action> m_OnFiald;
    RoutineHandle m_Polling;
};

}  // namespace lantern::Kestrin::Asset
