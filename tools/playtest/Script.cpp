/*
 * Turns lines of text into calls on a Playtest. RunScript reads a line, RunLine looks its first
 * word up in the command table, and the handler takes its arguments from the same Line, which is
 * used up from left to right. What the handler leaves unread is an error. An include goes back
 * into RunScript, so a failure collects the name and line number of each script on its way out.
 */
#include "playtest/Script.h"

#include <charconv>
#include <iomanip>
#include <iostream>

#include <fmt/format.h>

#include "playtest/Playtest.h"
#include "playtest/TestPlayer.h"

namespace {

constexpr const char* instantFormat = "%Y-%m-%dT%H:%M:%SZ";

// The whole text has to be the number: "12px", an empty text and a value out of range give
// nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

// The words of one line, taken from left to right.
class Line {
public:
    Line(const std::string& text, Playtest& game) : words(text), game(game) {}

    // A # starts a comment only where a word would begin, so "a#b" is one word. Skipping the white
    // space leaves the stream at the next word's first character, which Takes and Value rely on.
    bool HasMore() { return (words >> std::ws).peek() != EOF && words.peek() != '#'; }

    std::string Word() {
        if (!HasMore())
            throw std::runtime_error("the line ends too early");
        std::string word;
        words >> std::quoted(word);
        return word;
    }

    // Takes the next word when it is that one.
    bool Takes(std::string_view expected) {
        if (!HasMore())
            return false;
        const auto start = words.tellg();
        if (Word() == expected)
            return true;
        // seekg also clears the end-of-input flag that reading the last bare word sets, so going
        // back works there too.
        words.seekg(start);
        return false;
    }

    float Number() {
        const std::string word = Word();
        if (const auto number = ParseNumber<float>(word))
            return *number;
        throw std::runtime_error(fmt::format("expected a number, not '{}'", word));
    }

    // A name, "X,Y" or "X Y".
    Vec2 Point() {
        const std::string word = Word();
        const auto comma = word.find(',');
        // For "120,80" x is 120 and a Line of its own reads "80"; for "120 80" the whole word is x
        // and Number takes the next one. Where x is no number, the whole word is looked up as an
        // object.
        const auto x = ParseNumber<float>(word.substr(0, comma));
        if (!x)
            return game.PlaceOf(word);
        return {*x, comma == std::string::npos ? Number() : Line(word.substr(comma + 1), game).Number()};
    }

    // A bare number is one, and anything else is a text.
    PreferenceValue Value() {
        // The quotes are gone once Word has read them, so they are looked for first. Thus 5 is a
        // whole number, 5.5 and 3000000000 (too big for an int) are floats, and "5" in quotes is a
        // text.
        const bool quoted = HasMore() && words.peek() == '"';
        std::string word = Word();
        if (const auto whole = ParseNumber<int>(word); whole && !quoted)
            return *whole;
        if (const auto real = ParseNumber<float>(word); real && !quoted)
            return *real;
        return word;
    }

private:
    std::istringstream words;
    Playtest& game;
};

void ExpectSame(std::string_view what, std::string_view actual, std::string_view expected) {
    if (actual != expected)
        throw std::runtime_error(fmt::format(R"({} is "{}", not "{}")", what, actual, expected));
}

void Expect(Playtest& game, Line& line) {
    // Sight and Prefs are read directly below, so the game has to be running by then.
    game.Game();
    const std::string kind = line.Word();
    const std::string name = line.Word();
    if (kind == "visible") {
        game.PlaceOf(name);
    } else if (kind == "hidden") {
        if (const Ref<GameObject> object = Sight::FindVisible(name))
            throw std::runtime_error(object->Path() + " is visible");
    } else if (kind == "text") {
        // Called for its failure when nothing of that name is visible; the next line needs an
        // object to read.
        game.PlaceOf(name);
        ExpectSame(name, Sight::TextOf(*Sight::FindVisible(name)).value_or("(no label)"), line.Word());
    } else if (kind == "pref") {
        const PreferenceValue* value = Prefs().Find(name);
        // Both sides are compared as text, so a saved 5 matches both 5 and "5", and "none" stands
        // for a key without a value.
        const auto toText = [](const auto& saved) { return fmt::to_string(saved); };
        ExpectSame(name, value ? std::visit(toText, *value) : "none", line.Word());
    } else {
        throw std::runtime_error("expect takes visible, hidden, text or pref");
    }
}

void RequireNotLaunched(const Playtest& game) {
    if (game.IsRunning())
        throw std::runtime_error("this has to come before the first frame");
}

void SetClock(Playtest& game, Line& line) {
    RequireNotLaunched(game);
    const auto instant = DateTime::Parse(line.Word(), instantFormat);
    if (!instant)
        throw std::runtime_error("expected an instant such as 2026-03-01T08:00:00Z");
    game.clock.utcNow = *instant;
}

void SetScene(Playtest& game, Line& line) {
    RequireNotLaunched(game);
    game.firstScene = line.Word();
}

void SetSaved(Playtest& game, Line& line) {
    const std::string key = line.Word();
    game.SetSaved(key, line.Value());
}

void Hold(Playtest& game, Line& line) {
    // The point is taken in a statement of its own because the order in which arguments are
    // evaluated is not fixed, and the number comes after it on the line.
    const Vec2 point = line.Point();
    game.Hold(point, line.Number());
}

void Drag(Playtest& game, Line& line) {
    // Names become places before the drag begins, so an object that moves under it is not
    // followed.
    std::vector points{line.Point()};
    while (line.HasMore())
        points.push_back(line.Point());
    game.Drag(points);
}

void Mouse(Playtest& game, Line& line) {
    if (line.Takes("press")) {
        if (line.HasMore())
            game.MouseTo(line.Point());
        game.MousePress();
    } else if (line.Takes("release")) {
        game.MouseRelease();
    } else if (line.Takes("drag")) {
        std::vector points{line.Point()};
        while (line.HasMore())
            points.push_back(line.Point());
        game.MouseDrag(points);
    } else {
        game.MouseTo(line.Point());
    }
}

void Reach(Playtest& game, Line& line) {
    game.Game();
    const std::string name = line.Word();
    const Ref<GameObject> object = Sight::FindShown(name);
    if (!object)
        throw std::runtime_error(name + " is not shown");
    game.Reach(object);
}

void Play(Playtest& game, Line& line) {
    // The diary starts empty with each play command, so the summary counts from here, whatever was
    // played before.
    TestPlayer player(game);
    if (line.HasMore())
        player.PlayUntil(line.Word());
    else
        player.PlayToTheEnd();
    std::cout << player.ReadDiary().Summary() << "\nclock " << game.clock.utcNow.Format(instantFormat) << '\n'
              << std::flush;
}

void PrintTree(Playtest& game, Line&) {
    game.Game();
    std::cout << Sight::Tree() << std::flush;
}

const std::map<std::string, void (*)(Playtest&, Line&)> commands{
    {"clock", SetClock},
    {"scene", SetScene},
    {"set", SetSaved},
    {"wait", [](Playtest& game, Line& line) { game.Wait(line.Number()); }},
    {"until", [](Playtest& game, Line& line) { game.Until(line.Word()); }},
    {"tap", [](Playtest& game, Line& line) { game.Tap(line.Point()); }},
    {"hold", Hold},
    {"drag", Drag},
    {"press", [](Playtest& game, Line& line) { game.Press(line.Point()); }},
    {"move", [](Playtest& game, Line& line) { game.MoveTo(line.Point()); }},
    {"release", [](Playtest& game, Line&) { game.Release(); }},
    {"mouse", Mouse},
    {"reach", Reach},
    {"pinch", [](Playtest& game, Line& line) { game.Pinch(line.Number()); }},
    {"type", [](Playtest& game, Line& line) { game.Type(line.Word()); }},
    {"away", [](Playtest& game, Line& line) { game.Away(line.Number()); }},
    {"restart", [](Playtest& game, Line& line) { game.Restart(line.HasMore() ? line.Number() : 0); }},
    {"play", Play},
    {"expect", Expect},
    {"tree", PrintTree},
    {"shot", [](Playtest& game, Line& line) { game.Shot(line.Word()); }},
};

void RunLine(Playtest& game, Line line, const std::filesystem::path& folder) {
    if (!line.HasMore())
        return;
    const std::string name = line.Word();
    if (name == "include") {
        const std::string file = line.Word();
        // Nested includes start from the same folder, not from that of the script that names them.
        std::istringstream included(ReadFile(folder / file));
        RunScript(game, included, file, folder);
    } else if (const auto command = commands.find(name); command != commands.end()) {
        command->second(game, line);
    } else {
        throw std::runtime_error(fmt::format("there is no command '{}'", name));
    }
    // Checked after the command has run: "tap Door now" taps first and then fails over "now".
    if (line.HasMore())
        throw std::runtime_error(fmt::format("'{}' is left over", line.Word()));
}

} // namespace

void RunScript(Playtest& game, std::istream& lines, const std::string& scriptName,
               const std::filesystem::path& folder) {
    std::string text;
    for (int number = 1; std::getline(lines, text); ++number) {
        try {
            RunLine(game, Line(text, game), folder);
        } catch (const std::exception& error) {
            // A failure in an included script reads like "main:3: include a: a:2: tap Door: ...".
            // Blank and comment lines count in the number.
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", scriptName, number, text, error.what()));
        }
    }
}
