#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lantern::Kestrin::Asset {

// Where bundles come from: the build itself, a content server with a cache, or a web request.
enum class AssetRequestEnum { Builtin, Remote, Webgl, Webgl_douyin, Webgl_weixin };

// One entry of the name map.
struct ABConfig {
    std::string ABName;
    std::string Md5;       // of the bundle's file; may be empty
    std::string RealName;  // the file's name
};

// The loader's settings, and the map from a bundle's name to its file.
class AssetConfig {
public:
    using NameMap = std::map<std::string, ABConfig>;

    static AssetConfig& Instance();

    // Reads the map from the resource "abmd5": "NAME_MD5" items with commas between them.
    static void Parse();
    // Null before Parse. A name that the map lacks is added as its own file name.
    static const ABConfig* GetAbConfig(const std::string& name);
    static const std::optional<NameMap>& ABNameMap() { return Instance().m_ABNameMap; }

    AssetRequestEnum requestType = AssetRequestEnum::Builtin;
    std::string cdnUrl_AppRemote;
    float downloadTimeoutSeconds = 30;
    bool ShowLog = false;
    bool IsWebGLEditorLocalRes = false;

private:
    std::optional<NameMap> m_ABNameMap;
};

// An information line, written only with `ShowLog`.
void LogProgress(std::string_view text);

}  // namespace lantern::Kestrin::Asset
