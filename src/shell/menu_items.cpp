/*
 * Builds the main menu as one flat constant table in which a heading is followed by its entries
 * and separators. Small constexpr builders fill the parts of a row that its kind does not use with
 * empty text or null, so a row states just what matters. The table is then published as
 * MainMenuEntries, and FindMenuItem looks up a row in it by name.
 */
#include "shell/menu_items.h"

#include "shell/menu_commands.h"

namespace ek {
namespace {

constexpr MenuEntry Menu(std::string_view name, std::string_view caption)
{
    return {MenuEntryKind::Menu, name, caption, {}, nullptr, nullptr, false};
}

constexpr MenuEntry Item(std::string_view name, std::string_view caption, MenuCommand command,
                         std::string_view shortcut = {})
{
    return {MenuEntryKind::Item, name, caption, shortcut, command, nullptr, false};
}

// Options keep the kind Item, so FindMenuItem finds them like plain commands. What sets them apart
// is check, a pointer to the MenuChecks member that holds their state, which is null for plain
// items.
constexpr MenuEntry Option(std::string_view name, std::string_view caption, MenuCommand command,
                           bool MenuChecks::*check, std::string_view shortcut = {}, bool radio = false)
{
    return {MenuEntryKind::Item, name, caption, shortcut, command, check, radio};
}

constexpr MenuEntry Separator()
{
    return {MenuEntryKind::Separator, {}, {}, {}, nullptr, nullptr, false};
}

// Sized by its entries, so that the declared size cannot leave a blank entry at the end.
constexpr auto Entries = std::to_array<MenuEntry>({
    Menu("Spiel1", "&Spiel"),
    Item("Neu1", "&Neu...", StartNewGame, "F2"),
    Separator(),
    Item("Laden1", "&Laden...", LoadSavedGame, "F5"),
    Item("Speichern1", "&Speichern unter...", SaveGameAs, "F6"),
    Separator(),
    Item("AbbrechenzumIntro1", "&Abbrechen zum Intro", AbortToTitle),
    Item("Hiscoresansehen1", "&Hiscores ansehen", ShowHiscores),
    Item("Beenden1", "&Beenden", QuitGame),
    Menu("Optionen1", "&Optionen"),
    Item("Vollbildanaus1", "&Vollbild an/aus", ToggleFullScreen, "F4"),
    Separator(),
    Option("VieleDetails1", "Viele Details", ChooseManyDetails, &MenuChecks::manyDetails, {}, true),
    Option("WenigeDetails1", "Wenige Details", ChooseFewDetails, &MenuChecks::fewDetails, {}, true),
    Separator(),
    Option("Sound1", "&Sound", static_cast<MenuCommand>(ToggleSound), &MenuChecks::sound, "Ctrl+S"),
    Option("Musik1", "&Musik", static_cast<MenuCommand>(ToggleMusic), &MenuChecks::music, "Ctrl+M"),
    Menu("Hilfe1", "&Hilfe"),
    Item("Bedienung1", "&Steuerung...", ShowControlsHelp, "F1"),
    Item("Tips1", "Tips...", ShowTipsHelp),
    Item("Technisches1", "Technisches...", ShowTechnicalHelp),
    Item("Autor1", "Autor...", ShowAuthorHelp),
    Separator(),
    Item("Info1", "&Info...", ShowAboutWindow),
});
// Adding or removing a row means changing MainMenuSize as well, since the size here is deduced
// from the rows.
static_assert(Entries.size() == MainMenuSize);

} // namespace

const std::array<MenuEntry, MainMenuSize> MainMenuEntries = Entries;

// Headings and separators are passed over even when the name matches. The pointer leads into the
// static table, so the caller must not free it; an unknown name gives null.
const MenuEntry* FindMenuItem(std::string_view name)
{
    for (const MenuEntry& e : MainMenuEntries)
        if (e.kind == MenuEntryKind::Item && e.name == name)
            return &e;
    return nullptr;
}

} // namespace ek
