/*
 * Holds the texts of the screens as tables built at compile time and hands them out without
 * copying. A ScreenLine gives an offset from the scroll position, a point size and the text.
 * Credits and ending are each joined from an opening, the shared team block and a closing, so the
 * offsets have to run on from block to block. The spans and tip pointers refer to static tables
 * and stay valid for the whole run.
 */
#include "shell/screens/screen_texts.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace ek {
namespace {

// One table of lines from several blocks, in their order.
template <size_t... N>
constexpr std::array<ScreenLine, (N + ...)> JoinLines(const ScreenLine (&... blocks)[N])
{
    // Each N is deduced from its block, so the result has exactly as many lines as the blocks
    // together. The comma fold below runs from left to right and moves `at` on by each block's
    // length: for the credits, the blocks start at 0, 8 and 17.
    std::array<ScreenLine, (N + ...)> all{};
    size_t at = 0;
    ((std::copy(std::begin(blocks), std::end(blocks), all.begin() + at), at += N), ...);
    return all;
}

// Lines stand 20 apart and paragraphs 60. The last offset belongs with the title screen's
// StoryEnd: at a scroll position of -300 the line at 440 stands at 140, just below the stone
// header, which ends at about 130. Lines added further down would still be lower on the screen
// when the title hands over to the credits.
constexpr ScreenLine StoryLines[] = {
    {20, 14, "Viele Jahre sind vergangen, seit der Held den gefürchteten"},
    {40, 14, "Orkfürsten Urgash in der Schlacht am Aschenpass bezwang."},
    {60, 14, "Seither lebte er in Frieden auf seiner Burg. Doch in einer"},
    {80, 14, "mondlosen Nacht stürmten Orks über die Mauern, angeführt von"},
    {100, 14, "Morgrak, dem Sohn des Orkfürsten, der blutige Rache geschworen hatte."},
    {120, 14, "Sie überwältigten den Helden und verschleppten ihn nach Korrund."},

    {180, 14, "Als er erwachte, lag er in einer finsteren, feuchten Zelle."},
    {200, 14, "Vor den Gitterstäben stand Morgrak und lachte höhnisch:"},
    {220, 14, "\"Hier unten, tief unter meiner Burg, wirst du sterben."},
    {240, 14, "Der einzige Weg nach oben führt durch den Kerker, und dort"},
    {260, 14, "wimmelt es von meinen Orkkriegern und von Kreaturen,"},
    {280, 14, "gegen die selbst du nichts ausrichten wirst."},
    {300, 14, "Leb wohl, Bezwinger meines Vaters!\""},
    {320, 14, "Mit diesen Worten wandte er sich ab und verschwand im Dunkel."},

    {380, 14, "Stunden später erinnerte sich der Held an einen Feuerball-Zauber,"},
    {400, 14, "den ihn einst ein alter Zwerg gelehrt hatte. Krachend flog die"},
    {420, 14, "Zellentür aus den Angeln - der Weg war frei."},
    {440, 14, "Doch wird ihm die Flucht aus Korrund gelingen?"},
};

// Offsets count from the start of the whole joined text, not of the block. This one has to end
// above 250, where TeamLines begins.
constexpr ScreenLine CreditsOpening[] = {
    {0, 48, "Emberkeep"},
    {60, 12, "Ein Spiel von Ansgar Kohlenbrenner"},
    {100, 12, "Geschrieben in den langen Wintern 2003 und 2004"},
    {120, 12, "bei 3417 Tassen Kaffee und einer Kerze, die nie ganz gereicht hat."},
    {140, 12, "Kein Zwerg wurde bei der Entwicklung ernsthaft verletzt."},
    {160, 12, "Mit F2 starten Sie ein neues Spiel."},
    {180, 12, "Ich wünsche Ihnen viel Vergnügen beim Spielen"},
    {200, 12, "und eine glückliche Flucht aus den Kerkern von Korrund!"},
};

// Who made the game, the same in the credits and in the ending.
constexpr ScreenLine TeamLines[] = {
    {250, 14, "IDEE, PROGRAMMIERUNG, GRAFIK"},
    {280, 12, "Ansgar Kohlenbrenner"},

    {330, 14, "BETATESTER"},
    {360, 12, "Wiebke Sturmfels"},
    {380, 12, "Odo Kranichsfeld"},
    {400, 12, "Lioba Ackerwinde"},
    {420, 12, "Bertram Quellenhof"},
    {440, 12, "Fenna Rabenschild"},
    {460, 12, "und unzählige namenlose Tester, die tapfer im Kerker gefallen sind"},
};

// Starts at 510, 50 below the last team line at 460. A source in 10 point sits 15 below its
// quotation, and the next quotation follows 25 further down.
constexpr ScreenLine CreditsClosing[] = {
    {510, 14, "KRITIKEN"},
    {540, 12, "\"Drei Nächte nicht geschlafen. Die Orks auch nicht.\""},
    {555, 10, "Der Kerkerbote, Ausgabe 7"},
    {580, 12, "\"Endlich ein Spiel, in dem die Lava wirklich heiß aussieht.\""},
    {595, 10, "Blätter für angewandte Drachenkunde"},
    {620, 12, "\"Mein Schwert hat es geliebt.\""},
    {635, 10, "ein zufriedener Krieger"},
    {660, 12, "\"So dunkel war es noch in keinem Spiel!\""},
    {675, 10, "Lampenhaus Irrlicht, Fachhandel für Fackeln"},

    {720, 14, "WIR DANKEN:"},
    {750, 12, "Meiner Katze Mira"},
    {770, 12, "für das regelmäßige Ausschalten des Rechners mit der Pfote"},
    {790, 12, "Der Stadtbücherei Hintertupfingen"},
    {810, 12, "für drei Bücher über Zwerge, die ich bald zurückbringe"},
    {830, 12, "Den Orks von Korrund"},
    {850, 12, "für ihre unermüdliche Mitarbeit als Statisten"},

    {900, 14, "DAS WAR'S"},
    {930, 12, "Gleich beginnt dieser Text wieder von vorn."},
    {950, 12, "Statt ihn noch einmal zu lesen, drücken Sie lieber F2"},
    {970, 12, "und stürzen Sie sich in das Abenteuer!"},
};

// The order of the arguments is the order in the table; JoinLines neither sorts the lines nor
// shifts their offsets.
constexpr auto Credits = JoinLines(CreditsOpening, TeamLines, CreditsClosing);

// Shares the credits' layout, with the last line at 200, because the same TeamLines follow at 250.
constexpr ScreenLine EndingOpening[] = {
    {0, 48, "FREIHEIT!"},
    {60, 12, "Endlich geschafft."},
    {100, 12, "Geblendet tritt der Held hinaus in das warme Sonnenlicht."},
    {120, 12, "Hinter ihm, tief im Inneren der Burg, kreischen die Orks vor Wut."},
    {140, 12, "Als er sich umdreht, sieht er mehrere Orks auf sich zustürmen."},
    {160, 12, "Entschlossen hebt er seine Waffe zum letzten Gefecht -"},
    {180, 12, "da beginnt die Burg zu grollen und zu beben,"},
    {200, 12, "und mit donnerndem Getöse stürzt Korrund in sich zusammen."},
};

// Has to begin below 460 like CreditsClosing, since it follows the same team block. A longer team
// list means moving the offsets of both closings.
constexpr ScreenLine EndingClosing[] = {
    {510, 14, "WEITERE SPIELE VON ANSGAR KOHLENBRENNER"},
    {540, 12, "Die Türme von Nebelstein"},
    {555, 10, "Strategiespiel"},
    {580, 12, "Funkenflug"},
    {595, 10, "Geschicklichkeitsspiel"},
    {620, 12, "Der Schatz im Moorsee"},
    {635, 10, "Abenteuerspiel"},
    {660, 12, "Emberkeep"},
    {675, 10, "Action-Rollenspiel"},

    {720, 14, "HEY!"},
    {750, 12, "Hat Ihnen Emberkeep gefallen? Dann schreiben Sie mir einen Brief!"},
    {770, 12, "Über Lob, Kritik und Vorschläge freue ich mich sehr."},
    {790, 12, "Und wer eigene Level gebaut hat, schicke sie mir gerne zu:"},
    {810, 12, "Die besten nehme ich in die nächste Fassung des Spiels auf."},
    {830, 12, "Ich freue mich auf Post aus allen Winkeln des Landes!"},

    {900, 14, "DAS WAR'S"},
    {930, 12, "Hier endet Emberkeep."},
    {950, 12, "Danke fürs Spielen !"},
    {970, 12, "Schönen Tag noch!"},
};

// The team block is copied into both tables at compile time, so one edit to TeamLines changes the
// credits and the ending alike.
constexpr auto Ending = JoinLines(EndingOpening, TeamLines, EndingClosing);

// The position decides the level: entries 0 to 4 belong to levels 1 to 5, and entry 5 serves
// levels 6 and 7. Inserting or reordering tips therefore changes which level shows them, and
// TipForLevel has to follow.
constexpr BriefingTip Tips[] = {
    {"[Player1] Steuerung=Cursortasten, Schwert=Strg, Magie=AltGr, Spruch=ENTER",
     "[Player2] Steuerung=D+R+F+G, Schwert=Y, A=Magie, Q=Spruch"},
    {"Mit ENTER bzw. Q kann man den aktiven Zauberpruch auswählen.", "Jeder Spruch hat eine andere Wirkung."},
    {"Rote und Blau Flaschen verbessern den Gesundheitszustand,", "Gelbe und Grüne erhöhen den Manavorrat."},
    {"Für Monster, die man mit Hilfe von Fernwaffen getötet hat,", "erhält man keine Punkte."},
    {"Den Feuerball kann man auch gut als Orientierungshilfe", "verwenden: Er leuchtet den dunklen Dungeon aus."},
    {"Es lohnt sich Lavadämonen aus dem Weg zu gehen: Sie stehen nach",
     "kurzer Zeit immer wieder auf, nachdem sie besiegt worden sind."},
};

// The line counts are pinned, so a line lost or added by accident stops the build; a deliberate
// change has to update the number too.
static_assert(std::size(StoryLines) == 18);
// 8 opening, 9 team and 20 closing lines.
static_assert(std::size(Credits) == 37);
// 8 opening, 9 team and 19 closing lines.
static_assert(std::size(Ending) == 36);

} // namespace

std::span<const ScreenLine> TitleStoryLines() { return StoryLines; }
std::span<const ScreenLine> CreditLines() { return Credits; }
std::span<const ScreenLine> EndingLines() { return Ending; }

const BriefingTip* TipForLevel(int level)
{
    // Levels count from 1 and the table from 0: level 3 gets Tips[2].
    if (level >= 1 && level <= 5)
        return &Tips[level - 1];
    // Both levels share the lava demon tip, the last entry of the table.
    if (level == 6 || level == 7)
        return &Tips[5];
    // Covers 0, negative numbers and levels from 8 on, so a caller has to test the pointer before
    // reading the lines.
    return nullptr;
}

} // namespace ek
