#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_interface.h"
#include "engine/routines/routine.h"

namespace lantern {
class Image;
}

namespace lantern::Kestrin::Asset {

template <class T>
using AssetCallback = std::function<void(std::shared_ptr<const T>)>;

// Loads a list of bundles and reports once.
class MultipleAbLoad {
public:
    // Empty names are passed over, so a list with no others completes at once.
    static void Load(std::vector<std::string> abNames, bool isShowLoad, Action onComplete, Action onFiald);
};

// Something for a routine to await: the end of one bundle's load, with the bundle or without.
class AssetAsyncYieid {
public:
    static AssetAsyncYieid LoadAb(const std::string& abName);

    bool isLoadOk() const { return *m_IsLoadOk; }
    Until operator co_await() const {
        return Until([isLoadOk = m_IsLoadOk] { return *isLoadOk; });
    }

private:
    std::shared_ptr<bool> m_IsLoadOk = std::make_shared<bool>(false);
};

// The load of a bundle and then of one asset in it. It keeps itself alive until it has handed the asset over; for a
// sprite that cannot be had it hands over a transparent one.
class AssetAsyncBase : public std::enable_shared_from_this<AssetAsyncBase> {
public:
    std::string abName;
    std::string fileName;
    bool isShowLoad = false;

protected:
    void Begin(EntryKind kind, std::function<void(AssetPtr)> callBack);
    static std::function<void(AssetPtr)> ShowIn(Image& image);

private:
    void Complete() const;
    void Fail() const;
    void HandOver(AssetPtr asset) const;

    EntryKind m_Kind{};
    std::function<void(AssetPtr)> m_CallBack;
};

// The same for assets of one type.
template <class T>
class AssetAsync : public AssetAsyncBase {
public:
    static void LoadRes(std::string bundle, std::string asset, AssetCallback<T> callbanc) {
        ILoadRes(std::move(bundle), std::move(asset), std::move(callbanc));
    }
    static void LoadRes(std::string bundle, std::string asset, bool showLoad, AssetCallback<T> callbanc) {
        Launch(std::move(bundle), std::move(asset), showLoad, Typed(std::move(callbanc)));
    }
    // Only a sprite reaches the image, and only if the image still exists by then.
    static void LoadRes(std::string bundle, std::string asset, Image& img) {
        Launch(std::move(bundle), std::move(asset), false, ShowIn(img));
    }
    static std::shared_ptr<AssetAsync> ILoadRes(std::string bundle, std::string asset, AssetCallback<T> callbanc) {
        return Launch(std::move(bundle), std::move(asset), false, Typed(std::move(callbanc)));
    }

private:
    static std::function<void(AssetPtr)> Typed(AssetCallback<T> callback) {
        return [callback = std::move(callback)](const AssetPtr& asset) {
            if (callback) callback(std::static_pointer_cast<const T>(asset));
        };
    }

    static std::shared_ptr<AssetAsync> Launch(std::string bundle, std::string asset, bool showLoad,
                                              std::function<void(AssetPtr)> callback) {
        auto load = std::make_shared<AssetAsync>();
        load->abName = std::move(bundle);
        load->fileName = std::move(asset);
        load->isShowLoad = showLoad;
        load->Begin(T::kKind, std::move(callback));
        return load;
    }
};

}  // namespace lantern::Kestrin::Asset
