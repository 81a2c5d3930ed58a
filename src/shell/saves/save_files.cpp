/*
 * Reads and writes the save files as JSON, with one Backlog between the callers and the disk. A
 * read takes the unsaved text of a file if there is one, and the disk's text otherwise, then
 * parses it. A write goes into the Backlog first and leaves it once the disk has accepted it. Text
 * that fails to parse raises an exception, which the read functions here turn into a log line and
 * an empty result.
 */
#include "shell/saves/save_files.h"

#include <filesystem>
#include <map>

#include "core/log.h"
#include "core/storage/file_manager.h"
#include "core/storage/serialization.h"
#include "engine/application_setup.h"
#include "shell/ui/ui_root.h"

namespace lantern::SaveFiles {
namespace {

using StoredValues = SerializationDictionary<std::string, std::string>;
using StoredList = SerializationList<std::string>;

void SetAside(const std::string& file) {
    const std::filesystem::path& folder = App().Setup().dataDir;
    std::error_code error;
    // Renaming frees the old name, so the next save starts a new file. An earlier ".damaged" copy
    // of the same file is replaced.
    std::filesystem::rename(folder / file, folder / (file + ".damaged"), error);
    if (error) Log::e("The damaged file " + file + " cannot be kept: " + error.message());
}

// A file that cannot be read would pass for an empty one and be overwritten.
std::string ReadOrSetAside(const std::string& file) {
    std::string text = FileManager::ReadFile(file);
    std::error_code error;
    // Empty text from a file with a size means that reading failed. For a missing file file_size
    // returns the largest possible number, which also passes the test above 0, so the error has to
    // be checked after it.
    if (text.empty() && std::filesystem::file_size(App().Setup().dataDir / file, error) > 0 && !error) SetAside(file);
    return text;
}

// Holds what the disk would not take, so that it is still read back, and offers it again with each later write and at
// the end of the run. The files thus catch up together.
class Backlog {
public:
    ~Backlog() { Flush(); }

    std::string Read(const std::string& file) const {
        const auto unsaved = m_Unsaved.find(file);
        return unsaved == m_Unsaved.end() ? ReadOrSetAside(file) : unsaved->second;
    }

    void Write(const std::string& file, std::string text) {
        // Kept before the disk is tried, so a refused text can still be read. A newer text for the
        // same file replaces the older one.
        m_Unsaved[file] = std::move(text);
        Flush();
    }

    void Delete(const std::string& file) {
        m_Unsaved.erase(file);
        FileManager::DeleteFile(file);
        // If the file still has content, an empty text is queued in its place: reads then find
        // nothing, and a later flush blanks the file.
        if (!FileManager::ReadFile(file).empty()) m_Unsaved[file] = "";
    }

private:
    void Flush() {
        // An entry goes only when its write succeeds; the others stay for the next attempt.
        std::erase_if(m_Unsaved, [](const auto& entry) { return FileManager::WriteFile(entry.first, entry.second); });
    }

    std::map<std::string, std::string> m_Unsaved;
};

Backlog& Files() {
    return App().Slot<Backlog>();
}

Values ParseValues(const std::string& text) {
    const auto stored = StoredValues::FromJson(text);
    return stored ? stored->ToDictionary() : Values();
}

std::vector<std::string> ParseList(const std::string& text) {
    const auto stored = StoredList::FromJson(text);
    return stored ? stored->ToList() : std::vector<std::string>();
}

template <class Content>
Content ReadOrComplain(const std::string& file, const std::string& complaint, Content (*parse)(const std::string&)) {
    try {
        return parse(Files().Read(file));
    } catch (const std::exception& failure) {
        Log::e(complaint + failure.what());
        SetAside(file);
        // Damage can be found before the UI root has woken, and then it is only logged.
        if (const auto root = UIRoot::Current()) root->ShowFloatingText(complaint, true);
        return {};
    }
}

}  // namespace

Values ReadValues(const std::string& file, const std::string& complaint) {
    return ReadOrComplain(file, complaint, ParseValues);
}

std::vector<std::string> ReadList(const std::string& file, const std::string& complaint) {
    return ReadOrComplain(file, complaint, ParseList);
}

std::optional<TipData> ReadTips(const std::string& file) {
    const std::string text = Files().Read(file);
    // Empty text is not valid JSON. Without this check a player with no saved hints would be
    // treated as having a damaged file.
    if (text.empty()) return std::nullopt;
    try {
        return Kestrin::Core::JsonUtil::Parse(text).get<TipData>();
    } catch (const std::exception& failure) {
        Log::i(failure.what());
        SetAside(file);
        return std::nullopt;
    }
}

std::optional<Values> ReadOlderValues(const std::string& file, const std::string& complaint) {
    try {
        // A dictionary, even an empty one, means that the text was parsed, while nullopt means
        // damage. The caller can thus tell the two apart.
        return ParseValues(Files().Read(file));
    } catch (const std::exception& failure) {
        Log::e(complaint + failure.what());
        return std::nullopt;
    }
}

void Write(const std::string& file, Values& values) {
    Files().Write(file, StoredValues(values).ToJson());
}

void Write(const std::string& file, std::vector<std::string>& list) {
    Files().Write(file, StoredList(list).ToJson());
}

void Write(const std::string& file, const TipData& tips) {
    Files().Write(file, Kestrin::Core::JsonUtil::ToJson(tips));
}

void Delete(const std::string& file) {
    Files().Delete(file);
}

}  // namespace lantern::SaveFiles
