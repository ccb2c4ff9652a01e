/*
 * Builds the main menu as one flat table at compile time. Small helpers make the entries, which
 * name the command to run and, for options, the function that tells whether the mark shows. Two
 * checks then stop the build if the table's length differs from the header's or its submenus do
 * not open and close properly. The finished table is exported as MainMenuEntries, and FindMenuItem
 * searches it by name.
 */
#include "shell/commands/menu_items.h"

#include "shell/input/direct_steering.h"
#include "shell/commands/menu_commands.h"
#include "shell/commands/network_command.h"
#include "shell/commands/settings_commands.h"
#include "shell/commands/replay_commands.h"

namespace ek {
namespace {

// The helpers fill MenuEntry by position, so a field added to or moved in the struct has to be
// followed in each of them.
constexpr MenuEntry Menu(std::string_view name, std::string_view caption)
{
    return {MenuEntryKind::Menu, name, caption, {}, nullptr, nullptr, false};
}

// Passes no mark function, so such an entry never shows a check mark.
constexpr MenuEntry Item(std::string_view name, std::string_view caption, MenuCommand command,
                         std::string_view shortcut = {})
{
    return {MenuEntryKind::Item, name, caption, shortcut, command, nullptr, false};
}

// The kind stays Item, so FindMenuItem finds options like plain items. radio is set for choices
// that exclude each other, such as the zoom steps; Sound and Music switch on their own and leave
// it false.
constexpr MenuEntry Option(std::string_view name, std::string_view caption, MenuCommand command, MenuMark check,
                           std::string_view shortcut = {}, bool radio = false)
{
    return {MenuEntryKind::Item, name, caption, shortcut, command, check, radio};
}

constexpr MenuEntry Separator() { return {MenuEntryKind::Separator, {}, {}, {}, nullptr, nullptr, false}; }

constexpr MenuEntry Submenu(std::string_view name, std::string_view caption)
{
    return {MenuEntryKind::Submenu, name, caption, {}, nullptr, nullptr, false};
}

constexpr MenuEntry SubmenuEnd() { return {MenuEntryKind::SubmenuEnd, {}, {}, {}, nullptr, nullptr, false}; }

// "Vergrößerung": one command and one mark per zoom choice.
template <uint8_t Choice>
void ChooseZoomOf(Game& g)
{
    // A MenuCommand is a plain function pointer that gets only the Game, so the choice has to be
    // part of the function itself, one instance per value.
    ChooseZoom(g, Choice);
}

// After ChooseZoom(g, 2) checks.zoom is 2, so ZoomIs<2> gives true and the other four give false:
// one mark in the row.
template <uint8_t Choice>
bool ZoomIs(const MenuChecks& c)
{
    return c.zoom == Choice;
}

template <uint8_t Choice>
constexpr MenuEntry ZoomItem(std::string_view name, std::string_view caption)
{
    return Option(name, caption, ChooseZoomOf<Choice>, ZoomIs<Choice>, {}, true);
}

// Sized by its entries, so that the declared size cannot leave a blank entry at the end.
constexpr auto Entries = std::to_array<MenuEntry>({
    Menu("GameMenu", "&Spiel"),
    Item("NewGame", "&Neu...", StartNewGame, "F2"),
    Item("NetworkGame", "Ne&tzwerkspiel...", StartNetworkGame),
    Separator(),
    Item("LoadGame", "&Laden...", LoadSavedGame, "F5"),
    Item("SaveGame", "&Speichern unter...", SaveGameAs, "F6"),
    Item("WatchReplay", "&Wiederholung ansehen...", WatchReplay),
    Separator(),
    Item("AbortToTitle", "&Abbrechen zum Intro", AbortToTitle),
    Item("Hiscores", "&Hiscores ansehen", ShowHiscores),
    Item("Quit", "&Beenden", QuitGame),
    Menu("OptionsMenu", "&Optionen"),
    Item("FullScreen", "&Vollbild an/aus", ToggleFullScreen, "F4"),
    Submenu("ZoomMenu", "Vergrößerung"),
    ZoomItem<ZoomAuto>("ZoomAutomatic", "Automatisch"),
    ZoomItem<1>("Zoom1x", "1×"),
    ZoomItem<2>("Zoom2x", "2×"),
    ZoomItem<3>("Zoom3x", "3×"),
    ZoomItem<4>("Zoom4x", "4×"),
    SubmenuEnd(),
    Separator(),
    Option(
        "ManyDetails", "Viele Details", ChooseManyDetails, [](const MenuChecks& c) { return c.manyDetails; }, {}, true),
    Option(
        "FewDetails", "Wenige Details", ChooseFewDetails, [](const MenuChecks& c) { return c.fewDetails; }, {}, true),
    Separator(),
    Option(
        "Sound", "&Sound", static_cast<MenuCommand>(ToggleSound), [](const MenuChecks& c) { return c.sound; },
        "Ctrl+S"),
    Option(
        "Music", "&Musik", static_cast<MenuCommand>(ToggleMusic), [](const MenuChecks& c) { return c.music; },
        "Ctrl+M"),
    Separator(),
    Option("DirectSteering", "Direkte Steuerung", ToggleDirectSteering,
           [](const MenuChecks& c) { return c.directSteering; }),
    Option("HeroOutlines", "Helden hinter Mauern zeigen", ToggleHeroOutlines,
           [](const MenuChecks& c) { return c.heroOutlines; }),
    Item("ChooseControls", "S&teuerung...", ChooseControls),
    Item("ChooseVolumes", "&Lautstärke...", ChooseVolumes),
    Menu("HelpMenu", "&Hilfe"),
    Item("ControlsHelp", "&Steuerung...", ShowControlsHelp, "F1"),
    Item("TipsHelp", "Tips...", ShowTipsHelp),
    Item("TechnicalHelp", "Technisches...", ShowTechnicalHelp),
    Item("AuthorHelp", "Autor...", ShowAuthorHelp),
    Separator(),
    Item("About", "&Info...", ShowAboutWindow),
});
// The header needs the number for its extern declaration. A new entry makes 39 here and stops the
// build until MainMenuSize follows.
static_assert(Entries.size() == MainMenuSize);

// A menu comes first, and every submenu ends before the next menu or submenu opens, so that the menu bar
// built from the table has a menu for every entry.
constexpr bool WellNested(const decltype(Entries)& entries)
{
    // One flag is enough, because submenus do not nest.
    bool inSubmenu = false;
    for (const MenuEntry& e : entries) {
        // Comparing addresses finds the first entry without a counter; it works because e is a
        // reference into the array, not a copy.
        if (&e == &entries[0] && e.kind != MenuEntryKind::Menu)
            return false;
        if (e.kind == MenuEntryKind::Menu || e.kind == MenuEntryKind::Submenu) {
            if (inSubmenu)
                return false;
            // A Submenu sets the flag and a Menu leaves it false. "ZoomMenu" sets it, the five
            // zoom items do not touch it, and SubmenuEnd clears it before "HelpMenu" comes.
            inSubmenu = e.kind == MenuEntryKind::Submenu;
        } else if (e.kind == MenuEntryKind::SubmenuEnd) {
            if (!inSubmenu)
                return false;
            inSubmenu = false;
        }
    }
    // Refuses a submenu still open at the end of the table.
    return !inSubmenu;
}
static_assert(WellNested(Entries));

} // namespace

// A const at namespace scope is private to its file by default; the extern declaration in the
// included header makes this one visible outside.
const std::array<MenuEntry, MainMenuSize> MainMenuEntries = Entries;

// The name must match exactly, and the first match wins, so item names have to be unique. The
// pointer leads into the table and stays valid for the whole run.
const MenuEntry* FindMenuItem(std::string_view name)
{
    // The kind is tested too, because separators have empty names: an empty search name gives
    // nullptr, not a separator.
    for (const MenuEntry& e : MainMenuEntries)
        if (e.kind == MenuEntryKind::Item && e.name == name)
            return &e;
    return nullptr;
}

} // namespace ek
