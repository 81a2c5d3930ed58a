/*
 * Turns script text into a list of labelled actions and later runs them on a Player. The
 * constructor strips the comment from each line, and ParseAction takes the rest word by word
 * through Words and returns a function with its arguments bound in. Parsing covers the whole text
 * before anything is played, and Labelled gives errors of both stages the source, number and text
 * of their line.
 */
#include "replay/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/core.h>

#include "core/helpers/text.h"
#include "engine/base/enum_names.h"
#include "replay/player.h"

namespace lantern {
namespace {

using Action = std::function<void(Player&)>;

constexpr std::string_view kBlanks = " \t\r";

// A '#' inside a word belongs to the word.
std::string_view WithoutComment(std::string_view line) {
    // In "tap Lamp#2 # the left one" the first '#' stays and the second starts the comment.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || kBlanks.find(line[i - 1]) != std::string_view::npos)) return line.substr(0, i);
    }
    return line;
}

// What is left of a line, taken word by word.
class Words {
public:
    explicit Words(std::string_view line) : m_Rest(line) {}

    // Compares whole words, so "no" does not accept "nothing"; without a match the line stays as
    // it was.
    bool Accept(std::string_view word) {
        if (Peek() != word) return false;
        Skip(word.size());
        return true;
    }

    std::string Word(std::string_view what) { return Take(Peek(), what); }
    std::string Rest(std::string_view what) { return Take(m_Rest, what); }

    template <class T>
    T Number(std::string_view what) {
        const std::string word = Word(what);
        if (const std::optional<T> number = Parse<T>(word)) return *number;
        throw ReplayError(fmt::format("\"{}\" is not {}", word, what));
    }

    template <class T>
    T Amount(std::string_view what) {
        const T amount = Number<T>(what);
        if (amount < 0) throw ReplayError(fmt::format("{} cannot be negative", what));
        return amount;
    }

    Vec2 Pair() {
        const float x = Number<float>("a coordinate");
        return {x, Number<float>("a coordinate")};
    }

    Player::Place Place() {
        // Only a whole finite number starts a point, so "3rd" and "inf" are names.
        if (Parse<float>(Peek())) return Pair();
        return Word("a name or a position");
    }

    void ExpectEnd() const {
        if (!m_Rest.empty()) throw ReplayError(fmt::format("\"{}\" is one word too many", Peek()));
    }

private:
    template <class T>
    static std::optional<T> Parse(std::string_view word) {
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
        return number;
    }

    std::string_view Peek() const { return m_Rest.substr(0, m_Rest.find_first_of(kBlanks)); }
    void Skip(std::size_t count) { m_Rest = Trimmed(m_Rest.substr(count)); }

    std::string Take(std::string_view text, std::string_view what) {
        if (text.empty()) throw ReplayError(fmt::format("{} is missing", what));
        // Moves the view only, not the characters, so text can still be read below.
        Skip(text.size());
        return std::string(text);
    }

    // A view of the caller's line, which must outlive it. No blank may lead it, or Peek would
    // return an empty word.
    std::string_view m_Rest;
};

template <class Method, class... Arguments>
Action Call(Method method, Arguments... arguments) {
    // Copies the arguments, since the action runs long after the words are gone.
    return [=](Player& player) { (player.*method)(arguments...); };
}

Action ParseExpectation(Words& words) {
    if (words.Accept("text")) {
        // Read in a statement of its own, as the order in which a call's arguments are evaluated
        // is unspecified; the places of drag and scroll and the seed of monkey are too, for the
        // same reason.
        const std::string name = words.Word("a name");
        return Call(&Player::ExpectText, name, words.Rest("a text"));
    }
    // Comes after the text case, so a text cannot be negated: "expect no text" ends in the error
    // below.
    const bool wanted = !words.Accept("no");
    if (words.Accept("key")) return Call(&Player::ExpectKey, words.Word("a progress key"), wanted);
    if (words.Accept("item")) return Call(&Player::ExpectItem, words.Word("an item"), wanted);
    if (words.Accept("shown")) return Call(&Player::ExpectShown, words.Word("a name"), wanted);
    throw ReplayError("what can be expected is a key, an item, a text or that something is shown");
}

Action ParseKey(Words& words) {
    const std::string name = words.Word("a key");
    const std::optional<Key> key = ParseEnum<Key>(name);
    if (!key) throw ReplayError(fmt::format("there is no key \"{}\"", name));
    return Call(&Player::PressKey, *key);
}

Action ParseAction(Words& words) {
    const std::string command = words.Word("a command");
    if (command == "step") {
        // Required but not kept, as the line's label already shows it.
        words.Rest("what the step is about");
        return &Player::Step;
    }
    if (command == "tap") return Call(&Player::Tap, words.Place());
    if (command == "drag") {
        const Player::Place place = words.Place();
        return Call(&Player::Drag, place, words.Pair());
    }
    if (command == "scroll") {
        const Player::Place place = words.Place();
        return Call(&Player::Scroll, place, words.Number<float>("a number of notches"));
    }
    if (command == "talk") return &Player::Talk;
    if (command == "type") return Call(&Player::Type, words.Rest("a text"));
    if (command == "key") return ParseKey(words);
    if (command == "wait") return Call(&Player::Wait, words.Amount<float>("a number of seconds"));
    if (command == "restart") return &Player::Restart;
    if (command == "monkey") {
        // The check comes before the cast, which would turn -1 into a huge seed.
        const auto seed = static_cast<unsigned>(words.Amount<int>("a seed"));
        return Call(&Player::Monkey, seed, words.Amount<int>("a count"));
    }
    if (command == "expect") return ParseExpectation(words);
    if (command == "allow" && words.Accept("error")) return Call(&Player::AllowError, words.Rest("a text"));
    if (command == "shot") return Call(&Player::Shot, std::filesystem::path(words.Rest("a file")));
    throw ReplayError("there is no such command");
}

void Labelled(const std::string& label, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw ReplayError(fmt::format("{}: {}", label, error.what()));
    }
}

}  // namespace

Script::Script(std::string_view text, const std::string& source) {
    std::istringstream stream{std::string(text)};
    int number = 0;
    for (std::string whole; std::getline(stream, whole);) {
        // Counts blank and comment lines too, so it agrees with an editor.
        ++number;
        const std::string_view line = Trimmed(WithoutComment(whole));
        if (line.empty()) continue;
        const std::string label = fmt::format("{}:{}: {}", source, number, line);
        Labelled(label, [&] {
            Words words(line);
            m_Lines.push_back({label, ParseAction(words)});
            // Throws out of the constructor, so a line with words left over leaves no script
            // behind.
            words.ExpectEnd();
        });
    }
}

Script Script::FromFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // On some platforms a folder opens like a file, hence the second test.
    if (!stream || std::filesystem::is_directory(file)) throw ReplayError(file.string() + " cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Script(text.str(), file.string());
}

void Script::Run(Player& player) const {
    // The first line that fails ends the run, as its error passes on to the caller.
    for (const Line& line : m_Lines) Labelled(line.label, [&] { line.action(player); });
}

}  // namespace lantern
