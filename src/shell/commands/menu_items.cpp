#include "shell/commands/menu_items.h"

#include "shell/input/direct_steering.h"
#include "shell/commands/menu_commands.h"
#include "shell/commands/network_command.h"
#include "shell/commands/settings_commands.h"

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

constexpr MenuEntry Option(std::string_view name, std::string_view caption, MenuCommand command, MenuMark check,
                           std::string_view shortcut = {}, bool radio = false)
{
    return {MenuEntryKind::Item, name, caption, shortcut, command, check, radio};
}

constexpr MenuEntry Separator()
{
    return {MenuEntryKind::Separator, {}, {}, {}, nullptr, nullptr, false};
}

constexpr MenuEntry Submenu(std::string_view name, std::string_view caption)
{
    return {MenuEntryKind::Submenu, name, caption, {}, nullptr, nullptr, false};
}

constexpr MenuEntry SubmenuEnd()
{
    return {MenuEntryKind::SubmenuEnd, {}, {}, {}, nullptr, nullptr, false};
}

// "Vergrößerung": one command and one mark per zoom choice.
template <uint8_t Choice>
void ChooseZoomOf(Game& g)
{
    ChooseZoom(g, Choice);
}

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
    Menu("Spiel1", "&Spiel"),
    Item("Neu1", "&Neu...", StartNewGame, "F2"),
    Item("NetworkGame", "Ne&tzwerkspiel...", StartNetworkGame),
    Separator(),
    Item("Laden1", "&Laden...", LoadSavedGame, "F5"),
    Item("Speichern1", "&Speichern unter...", SaveGameAs, "F6"),
    Separator(),
    Item("AbbrechenzumIntro1", "&Abbrechen zum Intro", AbortToTitle),
    Item("Hiscoresansehen1", "&Hiscores ansehen", ShowHiscores),
    Item("Beenden1", "&Beenden", QuitGame),
    Menu("Optionen1", "&Optionen"),
    Item("Vollbildanaus1", "&Vollbild an/aus", ToggleFullScreen, "F4"),
    Submenu("Vergroesserung1", "Vergrößerung"),
    ZoomItem<ZoomAuto>("Automatisch1", "Automatisch"),
    ZoomItem<1>("Zoom1x", "1×"),
    ZoomItem<2>("Zoom2x", "2×"),
    ZoomItem<3>("Zoom3x", "3×"),
    ZoomItem<4>("Zoom4x", "4×"),
    SubmenuEnd(),
    Separator(),
    Option("VieleDetails1", "Viele Details", ChooseManyDetails, [](const MenuChecks& c) { return c.manyDetails; }, {},
           true),
    Option("WenigeDetails1", "Wenige Details", ChooseFewDetails, [](const MenuChecks& c) { return c.fewDetails; }, {},
           true),
    Separator(),
    Option("Sound1", "&Sound", static_cast<MenuCommand>(ToggleSound), [](const MenuChecks& c) { return c.sound; },
           "Ctrl+S"),
    Option("Musik1", "&Musik", static_cast<MenuCommand>(ToggleMusic), [](const MenuChecks& c) { return c.music; },
           "Ctrl+M"),
    Separator(),
    Option("DirekteSteuerung1", "Direkte Steuerung", ToggleDirectSteering,
           [](const MenuChecks& c) { return c.directSteering; }),
    Option("HeldenHinterMauern1", "Helden hinter Mauern zeigen", ToggleHeroOutlines,
           [](const MenuChecks& c) { return c.heroOutlines; }),
    Item("Tastenbelegung1", "S&teuerung...", ChooseControls),
    Item("Lautstaerke1", "&Lautstärke...", ChooseVolumes),
    Menu("Hilfe1", "&Hilfe"),
    Item("Bedienung1", "&Steuerung...", ShowControlsHelp, "F1"),
    Item("Tips1", "Tips...", ShowTipsHelp),
    Item("Technisches1", "Technisches...", ShowTechnicalHelp),
    Item("Autor1", "Autor...", ShowAuthorHelp),
    Separator(),
    Item("Info1", "&Info...", ShowAboutWindow),
});
static_assert(Entries.size() == MainMenuSize);

} // namespace

const std::array<MenuEntry, MainMenuSize> MainMenuEntries = Entries;

const MenuEntry* FindMenuItem(std::string_view name)
{
    for (const MenuEntry& e : MainMenuEntries)
        if (e.kind == MenuEntryKind::Item && e.name == name)
            return &e;
    return nullptr;
}

} // namespace ek
