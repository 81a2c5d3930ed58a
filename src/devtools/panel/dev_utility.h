#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/helpers/type_name.h"
#include "core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace lantern::Kestrin::Develope {

// A list of classes to search, as a program cannot list its own.
template <class... Classes>
struct DevModule {};

namespace DevUtility {

template <class Type, class Base>
constexpr bool CheckBase() {
    return std::is_base_of_v<Base, Type> && !std::is_same_v<Base, Type>;
}

template <class T, class... Classes>
std::vector<std::type_index> GetInherit(DevModule<Classes...>) {
    std::vector<std::type_index> found;
    ((CheckBase<Classes, T>() ? found.push_back(typeid(Classes)) : void()), ...);
    return found;
}

// One of each concrete class derived from T, by ascending `index()`, with `init` run on each in that order.
template <class T, class... Classes>
std::vector<std::unique_ptr<T>> CreateInherit(const std::function<void(T&)>& init, DevModule<Classes...>) {
    std::vector<std::unique_ptr<T>> made;
    const auto make = [&]<class Class>(std::type_identity<Class>) {
        if constexpr (CheckBase<Class, T>() && std::is_base_of_v<Component, Class>) {
            Log::i(TypeName(typeid(Class)) + " is a component, which only a scene can make");
        } else if constexpr (CheckBase<Class, T>() && !std::is_abstract_v<Class>) {
            made.push_back(std::make_unique<Class>());
        }
    };
    (make(std::type_identity<Classes>()), ...);
    std::ranges::stable_sort(made, {}, &T::index);
    for (const auto& instance : made) init(*instance);
    return made;
}

// Filled with one colour.
std::shared_ptr<Texture> CreateTexture(int x, int y, Color color);

}  // namespace DevUtility
}  // namespace lantern::Kestrin::Develope
