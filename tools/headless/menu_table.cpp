#include "menu_table.h"

#include <array>

#include "shell/menu_commands.h"

namespace ek {
namespace {

struct MenuItem {
    std::string_view name;
    MenuHandler handler;
};

const std::array<MenuItem, 16> MenuItems = {{
    {"Neu1", &StartNewGame},
    {"Laden1", &LoadSavedGame},
    {"Speichern1", &SaveGameAs},
    {"AbbrechenzumIntro1", &AbortToTitle},
    {"Hiscoresansehen1", &ShowHiscores},
    {"Beenden1", &QuitGame},
    {"Vollbildanaus1", &ToggleFullScreen},
    {"VieleDetails1", &ChooseManyDetails},
    {"WenigeDetails1", &ChooseFewDetails},
    {"Sound1", &ToggleSound},
    {"Musik1", &ToggleMusic},
    {"Bedienung1", &ShowControlsHelp},
    {"Tips1", &ShowTipsHelp},
    {"Technisches1", &ShowTechnicalHelp},
    {"Autor1", &ShowAuthorHelp},
    {"Info1", &ShowAboutWindow},
}};

} // namespace

MenuHandler FindMenuHandler(std::string_view componentName)
{
    for (const MenuItem& item : MenuItems)
        if (item.name == componentName)
            return item.handler;
    return nullptr;
}

} // namespace ek
