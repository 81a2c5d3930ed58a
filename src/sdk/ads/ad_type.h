#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lantern::K_SDK {

// The ad networks. A_Auto leaves the choice to the controller, and is also the key of the live network; A_Config
// chooses by the configured weights.
enum class ADTYPE {
    A_Auto,
    A_OPPO,
    A_VIVO,
    A_GDT,
    A_M4399,
    A_TTAd,
    A_Admob,
    A_UnityAd,
    A_VungleAd,
    A_QVX,
    A_FaceBook,
    A_MTGAD,
    A_BrellAD,
    A_Config = 100,
};

struct NamedAdType {
    ADTYPE type;
    std::string_view name;
};

// Every member, in the order of declaration.
inline constexpr auto kAdTypes = std::to_array<NamedAdType>({
    {ADTYPE::A_Auto, "A_Auto"},
    {ADTYPE::A_OPPO, "A_OPPO"},
    {ADTYPE::A_VIVO, "A_VIVO"},
    {ADTYPE::A_GDT, "A_GDT"},
    {ADTYPE::A_M4399, "A_M4399"},
    {ADTYPE::A_TTAd, "A_TTAd"},
    {ADTYPE::A_Admob, "A_Admob"},
    {ADTYPE::A_UnityAd, "A_UnityAd"},
    {ADTYPE::A_VungleAd, "A_VungleAd"},
    {ADTYPE::A_QVX, "A_QVX"},
    {ADTYPE::A_FaceBook, "A_FaceBook"},
    {ADTYPE::A_MTGAD, "A_MTGAD"},
    {ADTYPE::A_BrellAD, "A_BrellAD"},
    {ADTYPE::A_Config, "A_Config"},
});

// A value that is no member gives its number.
std::string EnumName(ADTYPE type);
std::optional<ADTYPE> ParseAdType(std::string_view name);

}  // namespace lantern::K_SDK
