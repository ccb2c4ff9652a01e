#include "shell/qt/main_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "shell/error_guard.h"
#include "shell/platform.h"

namespace ek {
namespace {

QString FromView(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// An item with a check mark: the command decides the marks, so they are shown from MenuChecks
// afterwards, not left as Qt toggled them.
QAction* AddItem(Game& g, QMenu* menu, const MenuEntry& e)
{
    QAction* item = menu->addAction(FromView(e.caption));
    item->setObjectName(FromView(e.name));
    item->setShortcut(QKeySequence(FromView(e.shortcut), QKeySequence::PortableText));
    item->setCheckable(e.check != nullptr);
    const MenuCommand command = e.command;
    const bool marked = e.check != nullptr;
    QObject::connect(item, &QAction::triggered, menu, [&g, command, marked] {
        RunGuarded(g, [&g, command] { command(g); });
        if (marked)
            g.platform.ShowMenuChecks(g.checks);
    });
    return item;
}

} // namespace

QAction* CheckedItems::Item(std::string_view name) const
{
    for (size_t i = 0; i < MainMenuEntries.size(); ++i)
        if (MainMenuEntries[i].kind == MenuEntryKind::Item && MainMenuEntries[i].name == name)
            return actions[i];
    return nullptr;
}

CheckedItems BuildMainMenu(Game& g, QMenuBar* bar)
{
    CheckedItems items;
    QMenu* menu = nullptr;
    QMenu* outer = nullptr; // the menu a submenu sits in, while it is open
    QActionGroup* radios = nullptr;
    for (size_t i = 0; i < MainMenuEntries.size(); ++i) {
        const MenuEntry& e = MainMenuEntries[i];
        // The table opens a menu before anything else and closes only the submenus it opened
        // (menu_items.cpp asserts both); whatever stood outside a menu would be left out.
        if (!menu && e.kind != MenuEntryKind::Menu)
            continue;
        switch (e.kind) {
        case MenuEntryKind::Menu:
            menu = bar->addMenu(FromView(e.caption));
            menu->setObjectName(FromView(e.name));
            radios = nullptr;
            break;
        case MenuEntryKind::Submenu:
            outer = menu;
            menu = outer->addMenu(FromView(e.caption));
            menu->setObjectName(FromView(e.name));
            radios = nullptr;
            break;
        case MenuEntryKind::SubmenuEnd:
            menu = outer;
            outer = nullptr;
            radios = nullptr;
            break;
        case MenuEntryKind::Separator:
            menu->addSeparator();
            radios = nullptr;
            break;
        case MenuEntryKind::Item:
            items.actions[i] = AddItem(g, menu, e);
            if (e.radio) {
                // Shown as a row of radio choices; which one is on is the command's decision.
                if (!radios) {
                    radios = new QActionGroup(menu);
                    radios->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                }
                radios->addAction(items.actions[i]);
            }
            break;
        }
    }
    ShowChecks(items, g.checks);
    return items;
}

void ShowChecks(const CheckedItems& items, const MenuChecks& checks)
{
    for (size_t i = 0; i < MainMenuEntries.size(); ++i)
        if (MainMenuEntries[i].check && items.actions[i])
            items.actions[i]->setChecked(MainMenuEntries[i].check(checks));
}

} // namespace ek
