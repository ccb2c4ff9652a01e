#include "menu_table.h"

#include <array>

#include "shell/direct_steering.h"
#include "shell/menu_commands.h"

namespace ek {
namespace {

struct MenuItem {
    std::string_view name;
    MenuHandler handler;
};

const std::array<MenuItem, 17> MenuItems = {{
    {"Neu1", &Neu1Click},
    {"Laden1", &Laden1Click},
    {"Speichern1", &Speichern1Click},
    {"AbbrechenzumIntro1", &AbbrechenzumIntro1Click},
    {"Hiscoresansehen1", &Hiscoresansehen1Click},
    {"Beenden1", &Beenden1Click},
    {"Vollbildanaus1", &Vollbildanaus1Click},
    {"VieleDetails1", &VieleDetails1Click},
    {"WenigeDetails1", &WenigeDetails1Click},
    {"Sound1", &Sound1Click},
    {"Musik1", &Musik1Click},
    {"DirekteSteuerung1", &ToggleDirectSteering},
    {"Bedienung1", &Bedienung1Click},
    {"Tips1", &Tips1Click},
    {"Technisches1", &Technisches1Click},
    {"Autor1", &Autor1Click},
    {"Info1", &Info1Click},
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
