/*
 * Turns a menu item's name into the function the item calls. Old names are first translated by the
 * table here; the main menu's own table then supplies the handler, so no handlers are listed
 * twice.
 */
#include "menu_table.h"

#include <utility>

#include "shell/commands/menu_items.h"

namespace ek {
namespace {

// The old component name of every item of the menu, and the name the table gives it now.
constexpr std::pair<std::string_view, std::string_view> OldNames[] = {
    {"Neu1", "NewGame"},
    {"Laden1", "LoadGame"},
    {"Speichern1", "SaveGame"},
    {"AbbrechenzumIntro1", "AbortToTitle"},
    {"Hiscoresansehen1", "Hiscores"},
    {"Beenden1", "Quit"},
    {"Vollbildanaus1", "FullScreen"},
    {"Automatisch1", "ZoomAutomatic"},
    {"VieleDetails1", "ManyDetails"},
    {"WenigeDetails1", "FewDetails"},
    {"Sound1", "Sound"},
    {"Musik1", "Music"},
    {"DirekteSteuerung1", "DirectSteering"},
    {"HeldenHinterMauern1", "HeroOutlines"},
    {"Tastenbelegung1", "ChooseControls"},
    {"Lautstaerke1", "ChooseVolumes"},
    {"Bedienung1", "ControlsHelp"},
    {"Tips1", "TipsHelp"},
    {"Technisches1", "TechnicalHelp"},
    {"Autor1", "AuthorHelp"},
    {"Info1", "About"},
};

std::string_view CurrentName(std::string_view name)
{
    // The match is exact, case included: "Neu1" gives "NewGame", while "NewGame" or an unknown
    // name comes back unchanged and is left for FindMenuItem to judge.
    for (const auto& [old, now] : OldNames)
        if (name == old)
            return now;
    return name;
}

} // namespace

MenuHandler FindMenuHandler(std::string_view name)
{
    const MenuEntry* item = FindMenuItem(CurrentName(name));
    // An item without a command gives nullptr just as an unknown name does.
    return item ? item->command : nullptr;
}

} // namespace ek
