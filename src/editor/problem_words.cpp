/*
 * Translates a message by trying whole-message patterns in table order; the first that fits
 * supplies the German text, and its captured groups carry the numbers and any file:line prefix
 * over.
 */
#include "editor/problem_words.h"

#include <regex>

namespace editor {
namespace {

struct Wording {
    const char* english;   // an ECMAScript pattern over the whole message
    const char* german;    // with $1, $2 ... for its groups
};

// "file:line: " of a compiler message stays in front of the words.
const Wording Wordings[] = {
    {R"w(player (\d) starts on a blocked field \(row (\d+), col (\d+)\))w", "Spieler $1 beginnt auf einem gesperrten Feld (Zeile $2, Spalte $3)"},
    {R"w(object in slot (\d+) stands on a blocked field \(row (-?\d+), col (-?\d+)\))w", "Das Objekt in Platz $1 steht auf einem gesperrten Feld (Zeile $2, Spalte $3)"},
    {R"w(player 1 cannot reach the key)w", "Spieler 1 erreicht den Schlüssel nicht"},
    {R"w(player 1 cannot reach a field right below the stairs)w", "Spieler 1 erreicht kein Feld direkt unter der Treppe"},
    {R"w((.*:\d+: )the level has no start record "player(\d)")w", "$1Es fehlt der Start von Spieler $2"},
    {R"w((.*:\d+: )the level has no key)w", "$1Das Level hat keinen Schlüssel"},
    {R"w((.*:\d+: )the map has no stairs \(tile 13\))w", "$1Die Karte hat keine Treppe"},
};

} // namespace

std::string ProblemInGerman(const std::string& text)
{
    for (const Wording& w : Wordings) {
        const std::regex pattern(w.english);
        // The match must cover the whole text, so the replacement leaves no English around it:
        // "player 2 starts on a blocked field (row 3, col 4)" becomes "Spieler 2 beginnt auf einem
        // gesperrten Feld (Zeile 3, Spalte 4)".
        if (std::regex_match(text, pattern))
            return std::regex_replace(text, pattern, w.german);
    }
    return text;
}

} // namespace editor
