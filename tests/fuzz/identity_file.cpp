// The identity file, in its plain or its encrypted form, as the game reads it at start, and a change saved over it.
// Beyond not crashing, what was read must read the same after the change and a restart.

#include "core/storage/user_data.h"
#include "engine/io/files.h"
#include "fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lantern;
    using Kestrin::Core::UserData;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    auto app = fuzz::StartApp({.files = {{"kestrin/kestrin.data", file}}});
    if (UserData::FilePath() != (fuzz::DataDir() / "kestrin/kestrin.data").string()) fuzz::Fault("the file moved");

    UserData::GetData().AddTotalTime(7);
    const UserData read = UserData::GetData();
    app.reset();

    app = fuzz::StartApp({.restart = true});
    if (!(UserData::GetData() == read)) fuzz::Fault("the identity read otherwise once saved");
    return 0;
}
