#include "menu_table.h"

#include "shell/commands/menu_items.h"

namespace ek {

MenuHandler FindMenuHandler(std::string_view componentName)
{
    const MenuEntry* item = FindMenuItem(componentName);
    return item ? item->command : nullptr;
}

} // namespace ek
