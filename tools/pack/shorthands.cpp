/*
 * Rewrites an object's short keys as full Image and Button components, and reads colours. Values
 * written out under a component win over those derived from the short keys.
 */
#include "pack/shorthands.h"

#include <algorithm>

namespace lantern::Packing {
namespace {

constexpr const char* kSpriteField = "sprite";
constexpr const char* kColorField = "color";
constexpr const char* kTapField = "raycastTarget";
constexpr const char* kClickField = "onClick";

// The component's fields; if it is not written out, it is added before the member at `position`.
YamlValue& ComponentOf(YamlValue& object, const char* type, std::ptrdiff_t position) {
    auto component = std::ranges::find(object.children, type, &YamlValue::key);
    if (component == object.children.end()) {
        // Inserting can move the children, so references into them taken before this call are no
        // longer valid.
        component = object.children.insert(object.children.begin() + position, object.WithText(""));
        component->key = type;
    } else {
        component->Members();
    }
    component->shape = YamlValue::Shape::Map;
    return *component;
}

void Offer(YamlValue& component, const char* field, YamlValue value) {
    if (component.Find(field)) return;
    value.key = field;
    component.children.push_back(std::move(value));
}

void AddImage(YamlValue& object) {
    const auto color = object.Extract("color");
    const auto alpha = object.Extract("alpha");
    const auto tap = object.Extract("tap");
    const bool isArea = object.Find("area");
    // An `Image` that is written out counts as visible on its own, but not beside `area`.
    const bool isVisible = color || alpha || object.Find("sprite") || (object.Find("Image") && !isArea);
    // With nothing else set, `tap: true` still gets an Image to receive the taps, while `tap:
    // false` adds nothing.
    if (!isVisible && !isArea && !(tap && tap->Flag())) return;

    // White unless a colour is given, and wholly transparent if the Image is there only for taps.
    // A separate `alpha` replaces the colour's own: "#ff000080" with alpha 0.25 gives 1, 0, 0,
    // 0.25.
    auto channels = color ? ReadColor(*color) : std::array<double, 4>{1, 1, 1, isVisible ? 1.0 : 0.0};
    if (alpha) channels[3] = alpha->Number();
    YamlValue tint = color.value_or(alpha.value_or(object)).WithText("");
    for (const double channel : channels) tint.children.push_back(tint.WithText(fmt::format("{}", channel)));
    tint.shape = YamlValue::Shape::List;

    YamlValue& image = ComponentOf(object, "Image", 0);
    if (const YamlValue* sprite = object.Find("sprite")) Offer(image, kSpriteField, *sprite);
    Offer(image, kColorField, std::move(tint));
    // An explicit `tap` decides; otherwise an area or an `onClick` makes the Image a target.
    Offer(image, kTapField, tap.value_or(object.WithText(isArea || object.Find("onClick") ? "true" : "false")));
}

// The Button stands where `onClick` was written, since components hear of a tap in their order.
void AddButton(YamlValue& object) {
    // Found before the key is taken out; the same index then marks the gap it leaves. Without
    // `onClick` the position goes unused.
    const auto position = std::ranges::find(object.children, "onClick", &YamlValue::key) - object.children.begin();
    if (auto calls = object.Extract("onClick")) Offer(ComponentOf(object, "Button", position), kClickField, *calls);
}

}  // namespace

void ExpandShorthands(YamlValue& object) {
    // Goes first, because it looks for the `onClick` that AddButton takes away.
    AddImage(object);
    AddButton(object);
}

std::array<double, 4> ReadColor(const YamlValue& color) {
    std::array<double, 4> channels{0, 0, 0, 1};
    if (color.IsList()) {
        // A list of any length but three is read as four numbers; with three, alpha stays 1.
        std::ranges::copy(color.Numbers(color.children.size() == 3 ? 3 : 4), channels.begin());
        if (std::ranges::min(channels) >= 0 && std::ranges::max(channels) <= 1) return channels;
        throw ContentError(color.Where(), "the channels of a colour run from 0 to 1");
    }
    const std::string& text = color.text;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        throw ContentError(color.Where(), R"(a colour is "#rrggbb" or "#rrggbbaa", in quotes, or [r, g, b, a])");
    }
    // Seven characters give three channels and nine give four. In "#ff8000" the second is "80", so
    // 128 / 255, about 0.5.
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        channels[i] = std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
    }
    return channels;
}

}  // namespace lantern::Packing
