#pragma once

#include <functional>
#include <string>

#include "engine/io/asset_bundle.h"
#include "engine/routines/routine.h"

namespace lantern {

// A load under way, which can be stepped through or awaited by a routine.
class LoadOperationBase {
public:
    virtual ~LoadOperationBase() = default;

    // Whether it is done. Each time it says so it also runs the operation's callback.
    virtual bool IsDown() = 0;
    virtual float GetPrograss() const = 0;

    float Current() const { return GetPrograss(); }
    bool MoveNext() { return !IsDown(); }
    void Reset() {}

    Until operator co_await() {
        return Until([this] { return !MoveNext(); });
    }
};

// A load that ends in an asset.
class LoadAssetOperationBase : public LoadOperationBase {
public:
    // Null when the asset is no T.
    template <class T>
    std::shared_ptr<const T> GetAsset() const {
        return std::dynamic_pointer_cast<const T>(LoadedAsset());
    }

protected:
    virtual std::shared_ptr<const Asset> LoadedAsset() const = 0;
};

// The load of one asset from a bundle.
class LoadAssetOperation final : public LoadAssetOperationBase {
public:
    using LoadFinishCallBack = std::function<void(std::shared_ptr<const Asset>)>;

    explicit LoadAssetOperation(AssetLoadRequest Request, LoadFinishCallBack CallBack = {})
        : m_Request(std::move(Request)), m_CallBack(std::move(CallBack)) {}

    bool IsDown() override;
    float GetPrograss() const override { return m_Request.Progress(); }

private:
    std::shared_ptr<const Asset> LoadedAsset() const override { return m_Request.Value(); }

    AssetLoadRequest m_Request;
    LoadFinishCallBack m_CallBack;
};

// Whether a scene replaces what is there or joins it.
enum class LoadSceneMode { Single, Additive };

// The load of the scene whose template has that name. It starts at once.
class LoadLevelOperation final : public LoadOperationBase {
public:
    LoadLevelOperation(std::string LevelName, LoadSceneMode LoadMode, Action CallBack = {});

    bool IsDown() override;
    float GetPrograss() const override { return m_Request.Progress(); }

private:
    AsyncResult<bool> m_Request;
    Action m_CallBack;
};

}  // namespace lantern
