#include "shell/qt/main_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "shell/error_guard.h"
#include "shell/menu_commands.h"

namespace ek {
namespace {

using Command = void (*)(Game&);

QAction* AddItem(Game& g, QMenu* menu, const char* name, const QString& caption, Command command,
                 const QKeySequence& shortcut = QKeySequence())
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    QObject::connect(item, &QAction::triggered, menu, [&g, command] { RunGuarded(g, [&g, command] { command(g); }); });
    return item;
}

// An option item: the command decides the marks, so they are shown from MenuChecks afterwards, not
// left as Qt toggled them.
QAction* AddOption(Game& g, QMenu* menu, const char* name, const QString& caption, Command command,
                   const QKeySequence& shortcut = QKeySequence())
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    item->setCheckable(true);
    QObject::connect(item, &QAction::triggered, menu, [&g, command] {
        RunGuarded(g, [&g, command] { command(g); });
        g.platform->ShowMenuChecks(g.checks);
    });
    return item;
}

} // namespace

CheckedItems BuildMainMenu(Game& g, QMenuBar* bar)
{
    CheckedItems items;
    QMenu* spiel = bar->addMenu(QStringLiteral("&Spiel"));
    spiel->setObjectName(QStringLiteral("Spiel1"));
    AddItem(g, spiel, "Neu1", QStringLiteral("&Neu..."), StartNewGame, QKeySequence(Qt::Key_F2));
    spiel->addSeparator();
    AddItem(g, spiel, "Laden1", QStringLiteral("&Laden..."), LoadSavedGame, QKeySequence(Qt::Key_F5));
    AddItem(g, spiel, "Speichern1", QStringLiteral("&Speichern unter..."), SaveGameAs,
            QKeySequence(Qt::Key_F6));
    spiel->addSeparator();
    AddItem(g, spiel, "AbbrechenzumIntro1", QStringLiteral("&Abbrechen zum Intro"), AbortToTitle);
    AddItem(g, spiel, "Hiscoresansehen1", QStringLiteral("&Hiscores ansehen"), ShowHiscores);
    AddItem(g, spiel, "Beenden1", QStringLiteral("&Beenden"), QuitGame);

    QMenu* optionen = bar->addMenu(QStringLiteral("&Optionen"));
    optionen->setObjectName(QStringLiteral("Optionen1"));
    AddItem(g, optionen, "Vollbildanaus1", QStringLiteral("&Vollbild an/aus"), ToggleFullScreen,
            QKeySequence(Qt::Key_F4));
    optionen->addSeparator();
    items.VieleDetails1 = AddOption(g, optionen, "VieleDetails1", QStringLiteral("Viele Details"),
                                     ChooseManyDetails);
    items.WenigeDetails1 = AddOption(g, optionen, "WenigeDetails1", QStringLiteral("Wenige Details"),
                                      ChooseFewDetails);
    // Shown as a pair of radio choices; which one is on is the command's decision.
    auto* details = new QActionGroup(optionen);
    details->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    details->addAction(items.VieleDetails1);
    details->addAction(items.WenigeDetails1);
    optionen->addSeparator();
    items.Sound1 = AddOption(g, optionen, "Sound1", QStringLiteral("&Sound"),
                              static_cast<Command>(ToggleSound), QKeySequence(Qt::CTRL | Qt::Key_S));
    items.Musik1 = AddOption(g, optionen, "Musik1", QStringLiteral("&Musik"),
                              static_cast<Command>(ToggleMusic), QKeySequence(Qt::CTRL | Qt::Key_M));

    QMenu* hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    AddItem(g, hilfe, "Bedienung1", QStringLiteral("&Steuerung..."), ShowControlsHelp, QKeySequence(Qt::Key_F1));
    AddItem(g, hilfe, "Tips1", QStringLiteral("Tips..."), ShowTipsHelp);
    AddItem(g, hilfe, "Technisches1", QStringLiteral("Technisches..."), ShowTechnicalHelp);
    AddItem(g, hilfe, "Autor1", QStringLiteral("Autor..."), ShowAuthorHelp);
    hilfe->addSeparator();
    AddItem(g, hilfe, "Info1", QStringLiteral("&Info..."), ShowAboutWindow);

    ShowChecks(items, g.checks);
    return items;
}

void ShowChecks(const CheckedItems& items, const MenuChecks& checks)
{
    const struct {
        QAction* item;
        bool on;
    } marks[] = {{items.VieleDetails1, checks.manyDetails}, {items.WenigeDetails1, checks.fewDetails},
                 {items.Sound1, checks.sound}, {items.Musik1, checks.music}};
    for (const auto& m : marks) {
        if (m.item)
            m.item->setChecked(m.on);
    }
}

} // namespace ek
