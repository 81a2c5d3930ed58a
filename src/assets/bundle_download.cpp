/*
 * Fetches a bundle's file and opens it, checking downloaded bytes before they replace a file on
 * disk. BundleWebRequest prefers a copy it has kept and falls back on the download if that copy
 * will not open. After Send, its owner must go on calling IsDone, which moves the work from one
 * stage to the next.
 */
#include "assets/bundle_download.h"

#include <strings.h>

#include "assets/asset_config.h"
#include "core/crypto/digest.h"
#include "engine/application.h"
#include "engine/application_setup.h"
#include "engine/base/platform_log.h"
#include "engine/io/bundle_file.h"
#include "engine/io/files.h"

namespace lantern::Kestrin::Asset {
namespace {

constexpr std::string_view kFileScheme = "file://";

}  // namespace

HttpQuery DownloadQuery(std::string url) {
    return {.url = std::move(url), .timeoutSeconds = AssetConfig::Instance().downloadTimeoutSeconds};
}

AssetBundlePtr StoreDownload(const std::string& bytes, const std::string& md5, const std::filesystem::path& file) {
    const std::string label = "The download of " + file.filename().string();
    // Compared without regard to case, as hex digits may be written either way.
    if (!md5.empty() && strcasecmp(Core::Md5Hex(bytes).c_str(), md5.c_str()) != 0) {
        PlatformLog::Error(label + " does not have the MD5 " + md5);
        return nullptr;
    }
    // Parsed just to see that it is a bundle; what is returned gets opened from the saved file.
    if (!BundleFile::FromBytes(bytes, label)) return nullptr;
    if (const std::error_code error = WriteFileAtomically(file, bytes)) {
        PlatformLog::Error(label + " cannot be saved: " + error.message());
        return nullptr;
    }
    return AssetBundle::Open(file);
}

BundleWebRequest::BundleWebRequest(const std::string& address)
    : m_File(address.substr(address.starts_with(kFileScheme) ? kFileScheme.size() : 0)) {}

// A new version hashes to another file name, so an older copy is not mistaken for it.
BundleWebRequest::BundleWebRequest(std::string url, const std::string& version, std::string md5)
    : m_File(App().Setup().dataDir / "webCache" / Core::Md5Hex(version)), m_Md5(std::move(md5)) {
    m_Download.emplace(DownloadQuery(std::move(url)));
}

void BundleWebRequest::Send() {
    std::error_code ignored;
    if (!m_Download || exists(m_File, ignored)) {
        m_Opening = AssetBundle::OpenAsync(m_File);
    } else {
        m_Download->Send();
    }
}

bool BundleWebRequest::IsDone() {
    if (m_Done) return true;
    if (m_Opening && m_Opening->IsDone()) {
        // The exchange empties `m_Opening`, so that later calls go on to the download branch.
        m_Bundle = std::exchange(m_Opening, std::nullopt)->Value();
        m_Done = m_Bundle || !m_Download;
        if (!m_Done) m_Download->Send();  // the kept copy is damaged
    } else if (m_Download && m_Download->IsDone()) {
        if (!m_Download->Failed()) m_Bundle = StoreDownload(m_Download->Reply().body, m_Md5, m_File);
        m_Done = true;
    }
    return m_Done;
}

}  // namespace lantern::Kestrin::Asset
