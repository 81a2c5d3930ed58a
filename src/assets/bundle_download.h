#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/asset_bundle.h"
#include "engine/net/web_request.h"

namespace lantern::Kestrin::Asset {

// The GET of a bundle, with the loader's time-out.
HttpQuery DownloadQuery(std::string url);

// Writes downloaded bytes to `file` and opens that. Null, with an error line and the old file untouched, when they are
// no bundle, do not have the MD5 (if one is given) or cannot be written.
AssetBundlePtr StoreDownload(const std::string& bytes, const std::string& md5, const std::filesystem::path& file);

// Fetches a bundle by its address: a local file, or one on a server that is downloaded once and then kept.
class BundleWebRequest {
public:
    // A path, or a "file://" address.
    explicit BundleWebRequest(const std::string& address);
    // The copy is kept under a hash of `version`.
    BundleWebRequest(std::string url, const std::string& version, std::string md5);

    void Send();
    bool IsDone();
    bool Failed() { return IsDone() && !m_Bundle; }
    const AssetBundlePtr& Bundle() const { return m_Bundle; }

private:
    std::filesystem::path m_File;
    std::string m_Md5;
    std::optional<BundleOpenRequest> m_Opening;
    std::optional<WebRequest> m_Download;
    AssetBundlePtr m_Bundle;
    bool m_Done = false;
};

}  // namespace lantern::Kestrin::Asset
