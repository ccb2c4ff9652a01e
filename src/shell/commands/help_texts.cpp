/*
 * Holds the German help texts as four fixed tables of lines and hands each out as a read-only
 * span. A menu command passes its span to ShowHelpLines, which copies the lines into strings and
 * shows them under the modal pause. The tables stay private to this file and are fixed at compile
 * time, so nothing has to be loaded or called first. Beside each table stands a check of its line
 * count, which has to change whenever a line is added or removed.
 */
#include "shell/commands/help_texts.h"

#include <iterator>

namespace ek {
namespace {

// The array takes its size from its entries. A larger size written in the brackets would fill the
// rest with null pointers, and ShowHelpLines builds a std::string from each entry, which must not
// be null. An empty line is therefore "", not nullptr.
constexpr const char* ControlsLines[] = {
    "Tastaturbelegung für Spieler 1:",
    "",
    "Bewegung mit den Cursortasten",
    "Schwertschlag: Strg",
    "Zauberspruch: AltGr, Spruch auswählen: ENTER",
    "",
    "",
    "Tastaturbelegung für Spieler 2:",
    "",
    "Bewegung mit D+R+F+G",
    "Schwertschlag: Y",
    "Zauberspruch: A, Spruch auswählen: Q",
    "",
    "Sollte die Figur irgendwo im Level ohne ersichtlichen",
    "Grund stehenbleiben, dann probieren sie etwas weiter links",
    "oder rechts weiterzugehen.",
};
// Catches a forgotten comma: C++ joins neighbouring string literals, so two lines would silently
// become one and the count would drop from 16 to 15.
static_assert(std::size(ControlsLines) == 16);

// One entry is one line, and leading spaces are part of the text: the HOPZxx tip takes two
// entries, the second indented to stand under the first. The damage points and cheat codes are
// plain words that nothing compares with the game's rules, so a change there has to be made here
// as well.
constexpr const char* TipsLines[] = {
    "Emberkeep ist auf folgendem System spielbar:",
    "Pentium 60 mit 8 MB RAM",
    "",
    "TIPS ZUR BESSEREN PERFORMANCE:",
    "",
    "Emberkeep ist für folgende Grafikeinstellung optimiert:",
    "640x480 Pixel bei 256 Farben.",
    "Sollte das Spiel zu langsam laufen, stellen Sie bitte diese Auflösung ein.",
    "Ansonsten können Sie unter Optionen \"Weniger Details\" einstellen.",
    "",
    "GEGNER:",
    "",
    "Es gibt folgende Gegner:",
    "- Fliegende Dämonen (fliegen und sind sehr schnell)",
    "- Orks (langsam aber stark)",
    "- Amazonen / Hohepriesterinnen (Feuerbälle+Nahkampf)",
    "- Lavadämonen (sterben nicht und stehen immer wieder auf)",
    "- Helden  (starke Gegner, manchmal freundlich gesinnt)",
    "- Kriegerinnen  (starke Gegner, manchmal freundlich gesinnt)",
    "",
    "ZAUBERSPRÜCHE",
    "",
    "Es gibt folgende Sprüche:",
    "- Feuerball (richtet 10 Pkt. Schaden an, leuchtet)",
    "- Meteor (richtet 20 Pkt. schaden an)",
    "- Heal (heilt Wunden)",
    "- Feuerring (verschießt Feuerbälle in alle Richtungen)",
    "- Metorring (verschießt Meteore in alle Richtungen)",
    "",
    "CHEATS",
    "",
    "Es gibt viele Cheats, einige werden hier verraten:",
    "- \"GLOM\" verwandelt den Spieler in einen fliegenden Dämon",
    "- \"HOPZxx\" (xx steht für eine Zahl, z.B 01 oder 12)",
    "           Hopzt zu angegebenen Level",
    "- \"QVIS\" schaltet den Debugmodus ein.",
    "",
};
// The empty line at the end counts too; without it there would be 36.
static_assert(std::size(TipsLines) == 37);

// The figures, such as 100 x 100 fields and ten pictures a second, are prose and not taken from
// constants, so they do not follow a change in the engine.
constexpr const char* TechnicalLines[] = {
    "Technische Details:",
    "",
    "Emberkeep entstand in gut einem Jahr an Abenden und Wochenenden.",
    "Geschrieben ist es ohne fremde Bibliotheken für die Grafik: jedes Bild",
    "wird Stück für Stück in einen eigenen Bildspeicher gezeichnet und dann",
    "auf einmal auf den Bildschirm kopiert, zehnmal in der Sekunde.",
    "",
    "DIE ENGINE",
    "",
    "Die Engine stellt 100 x 100 isometrische Felder mit beliebig vielen Lichtquellen dar.",
    "Gezeichnet werden Boden, Wände, Türen, Gitter, Lava, Wasser und erhöhte Felder.",
    "Auf jedem Feld können bis zu 100 Objekte stehen.",
    "Felder wie Fackeln und Lava und Objekte wie Feuerbälle leuchten selbst",
    "und erhellen ihre Umgebung.",
    "",
    "DIE KÜNSTLICHE INTELLIGENZ",
    "",
    "Die Kreaturen greifen Objekte einer anderen Art in ihrer Nähe an.",
    "Deshalb kämpfen sie auch untereinander, nicht nur gegen die Spieler.",
    "Wer angegriffen wird, wehrt sich gegen den Angreifer.",
    "Eine Verfolgung wird von selbst aufgegeben, wenn ein",
    "besseres Opfer in der Nähe ist.",
    "Greifen mehrere Kreaturen zusammen an, dann umzingeln",
    "sie ihr Opfer, statt sich gegenseitig im Weg zu stehen.",
    "Schamanen kämpfen im Nahkampf und werfen aus der Ferne",
    "Feuerbälle auf ihre Gegner.",
    "Fliegende Dämonen sind schneller als alle anderen",
    "und überqueren Wasser und Lava.",
    "Lavadämonen stehen eine Weile, nachdem sie getötet wurden,",
    "wieder auf und kämpfen weiter.",
    "Nur Kreaturen auf beleuchteten Feldern sind wach.",
};
// Only the number of lines is checked; swapped or reworded lines pass.
static_assert(std::size(TechnicalLines) == 31);

// The text quotes the captions "Eigenes Level" and "Neues Spiel", which have to match what the
// player sees on the screen.
constexpr const char* AuthorLines[] = {
    "HALLO? HALLO!",
    "",
    "Ja, Sie da vor dem Bildschirm! Schön, dass Sie bis hierher",
    "gelesen haben.",
    "",
    "Emberkeep habe ich ganz allein geschrieben, Zeile für Zeile,",
    "nach Feierabend und an vielen langen Wochenenden. Die Grafiken,",
    "die Geräusche und die Musik sind ebenfalls selbst gemacht,",
    "und die Level habe ich Feld für Feld von Hand gebaut.",
    "",
    "Über Post zum Spiel freue ich mich sehr: Lob, Kritik,",
    "gefundene Fehler und Ideen für neue Gegner oder Sprüche.",
    "Noch mehr freue ich mich über neue Level! Wer selbst eine",
    "Karte baut, kann sie über \"Eigenes Level\" im Dialog",
    "\"Neues Spiel\" ausprobieren und mir dann zuschicken.",
    "Die besten Karten kommen in die nächste Version, natürlich",
    "mit dem Namen ihres Erbauers.",
    "",
    "Meine Anschrift:",
    "",
    "Ansgar Kohlenbrenner",
    "Emberkeep-Post",
    "Glutgasse 7",
    "00000 Aschenfurt",
    "",
    "Bitte legen Sie Disketten gut verpackt bei und schreiben",
    "Sie Ihren Namen auf das Etikett, damit nichts verloren geht.",
    "Auf jeden Brief gibt es eine Antwort, auch wenn es",
    "manchmal ein paar Wochen dauert.",
    "",
    "Und jetzt: zurück in den Kerker! Die Dämonen warten",
    "schon, und der Schlüssel liegt bestimmt nicht",
    "direkt vor der Treppe.",
    "",
    "Viel Spaß beim Spielen wünscht",
    "Ansgar",
};
static_assert(std::size(AuthorLines) == 36);

} // namespace

// The span takes its length from the array, 16 here, so no count is repeated. It owns nothing, but
// the table lives as long as the program, so a caller may keep the span.
std::span<const char* const> ControlsHelpLines() { return ControlsLines; }
std::span<const char* const> TipsHelpLines() { return TipsLines; }
std::span<const char* const> TechnicalHelpLines() { return TechnicalLines; }
std::span<const char* const> AuthorHelpLines() { return AuthorLines; }

} // namespace ek
