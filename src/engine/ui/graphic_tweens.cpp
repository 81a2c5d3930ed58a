/*
 * Turns changes of colour, alpha, text and material values into tweens. The plain values hand
 * TweenValue a getter and a setter for the target. Text needs a begin step of its own, which
 * compares the wanted characters with the shown ones once and returns the function that shows each
 * progress.
 */
#include "engine/ui/graphic_tweens.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/rich_text.h"
#include "engine/ui/characters.h"
#include "engine/ui/text.h"

namespace lantern {
namespace {

std::u32string Characters(const Text& text, std::string_view words) {
    return (text.IsRichText() ? RichText::Parse(words) : RichText::Plain(words)).characters;
}

// The first `typed` characters with the tags among them, and a random letter for each of the others.
std::string Scrambled(const Text& text, const std::string& words, int typed, int total) {
    // `end` counts tags too and `typed` does not, so the cut is found by parsing ever shorter
    // beginnings. Going down from the longest keeps a tag that closes right after the last typed
    // character: one character of "<b>H</b>i" leaves "<b>H</b>", and the random letters follow
    // outside the tag.
    int end = CountCharacters(words);
    while (std::ssize(Characters(text, words.substr(0, BytesOfCharacters(words, end)))) > typed) --end;
    std::string scrambled = words.substr(0, BytesOfCharacters(words, end));
    for (int index = typed; index < total; ++index) scrambled += static_cast<char>(Random::Int('A', 'Z'));
    return scrambled;
}

}  // namespace

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return TweenValue(
        graphic, [&graphic] { return graphic.GetColor(); }, [&graphic](Color color) { graphic.SetColor(color); }, to,
        seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    return TweenValue(
        graphic, [&graphic] { return graphic.Alpha(); }, [&graphic](float alpha) { graphic.SetAlpha(alpha); }, to,
        seconds);
}

Tween TweenText(Text& text, std::string to, float seconds, Scramble scramble) {
    const auto begin = [&text, to = std::move(to), scramble]() -> Tween::Show {
        const std::u32string wanted = Characters(text, to);
        // Without a limit on the visible characters, -1 converts to the largest count and substr
        // keeps them all.
        const std::u32string shown = Characters(text, text.GetText()).substr(0, text.VisibleCharacters().value_or(-1));
        // A text that shows "Hex" on its way to "Hello" keeps 2.
        const auto kept = static_cast<int>(std::ranges::mismatch(wanted, shown).in1 - wanted.begin());
        return [&text, to, scramble, kept, total = static_cast<int>(wanted.size())](float progress) {
            // Progress counts over the whole length, so kept characters wait for it to catch up:
            // with 2 of 5 kept, 0.2 still gives 2 and 0.7 gives 3.
            const int typed = std::clamp(static_cast<int>(progress * static_cast<float>(total)), kept, total);
            const bool scrambling = typed < total && scramble == Scramble::All;
            text.SetText(scrambling ? Scrambled(text, to, typed, total) : to);
            if (typed < total && !scrambling) text.SetVisibleCharacters(typed);
        };
    };
    return Tween(text, seconds, begin).SetEase(Ease::Linear);
}

Tween TweenFloat(const std::shared_ptr<Material>& material, std::string name, float to, float seconds) {
    // The lambdas hold a plain reference, which does not keep the material alive by itself.
    Material& target = *material;
    return TweenValue(
        material, [&target, name] { return target.GetFloat(name); },
        [&target, name](float value) { target.SetFloat(name, value); }, to, seconds);
}

}  // namespace lantern
