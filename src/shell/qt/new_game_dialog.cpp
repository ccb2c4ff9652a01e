/*
 * Builds the new-game dialog at fixed pixel positions and reads the player's choices back out of
 * its controls. The controls themselves hold the state: signals keep the enabled parts and the
 * level name in step while the dialog is open. The caller runs PrepareToShow, then exec, and
 * Settings once the dialog was accepted. What was typed or chosen stays in the controls for the
 * next showing, after Cancel too.
 */
#include "shell/qt/new_game_dialog.h"

#include <QKeyEvent>

#include "audio/music.h"
#include "shell/qt/dialog_parts.h"
#include "shell/qt/level_maps.h"
#include "shell/qt/qt_text.h"

namespace ek {
namespace {

// Qt makes radio buttons with the same parent exclude each other, so the group box passed as
// parent decides which buttons form one choice.
QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& text, int x, int y, int w)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setGeometry(x, y, w, 17);
    return radio;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, 75, 25);
    // Buttons in a QDialog are auto-default by themselves, and the one with the focus would take
    // Enter. Switched off, Enter stays with the default button, OK.
    button->setAutoDefault(false);
    return button;
}

// The name the chooser shows: what follows the last directory separator or drive colon.
QString BareFileName(const QString& path)
{
    // Without a separator cut stays -1 and mid(0) gives the whole name. In C:\maps\a.map the colon
    // is at 1 and the last backslash at 7, so mid(8) leaves a.map.
    qsizetype cut = -1;
    for (QChar sep : {QChar(u'/'), QChar(u'\\'), QChar(u':')})
        cut = std::max(cut, path.lastIndexOf(sep));
    return path.mid(cut + 1);
}

} // namespace

NewGameDialog::NewGameDialog(Game& g, QWidget* parent) : QDialog(parent), g_(g)
{
    setObjectName(QStringLiteral("NewGameDialog"));
    setWindowTitle(QStringLiteral("Neues Spiel"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(NarrowWidth, 337);
    setFont(DialogFont());
    // Both pictures must be loaded before MakePlayerGroup, which puts one of them into each
    // player's figure.
    malePicture = LoadPicture("pictures/krieger.bmp");
    femalePicture = LoadPicture("pictures/kriegerin.bmp");

    MakeBevel(this, 8, 8, 297, 289);
    // This bevel starts at x = 320, exactly the narrow width, so the map chooser lies outside the
    // window until it grows to 449.
    MakeBevel(this, 320, 8, 113, 289);

    auto* type = new QGroupBox(QStringLiteral("Spieltyp"), this);
    type->setObjectName(QStringLiteral("gameTypeGroup"));
    type->setGeometry(16, 16, 281, 97);
    onePlayerRadio = MakeRadio(type, "onePlayerRadio", QStringLiteral("Ein Spieler"), 8, 24, 155);
    cooperativeRadio = MakeRadio(type, "cooperativeRadio", QStringLiteral("2 Spieler (Cooperative)"), 8, 40, 155);
    deathmatchRadio = MakeRadio(type, "deathmatchRadio", QStringLiteral("2 Spieler (Deathmatch)"), 8, 56, 155);
    onePlayerRadio->setChecked(true);
    ownLevelCheck = new QCheckBox(QStringLiteral("Eigenes Level:"), type);
    ownLevelCheck->setObjectName(QStringLiteral("ownLevelCheck"));
    ownLevelCheck->setGeometry(168, 24, 105, 17);
    mapNameLabel = MakeLabel(type, QStringLiteral("Rivaver.map"), 192, 40);
    mapNameLabel->setObjectName(QStringLiteral("mapNameLabel"));
    mapNameLabel->setFixedWidth(85);
    mapNameLabel->setEnabled(false);
    chooseMapButton = MakeButton(type, "chooseMapButton", QStringLiteral("Auswählen"), 184, 56);
    chooseMapButton->setGeometry(184, 56, 75, 25);
    chooseMapButton->setEnabled(false);

    // Player 1 on the right and player 2 on the left, as their views stand in a two-player game.
    player1Group =
        MakePlayerGroup(QStringLiteral("Spieler 1"), 160, "1", true, name1Edit, figure1Label, male1Radio, female1Radio);
    player2Group =
        MakePlayerGroup(QStringLiteral("Spieler 2"), 16, "2", false, name2Edit, figure2Label, male2Radio, female2Radio);
    player1Group->setObjectName(QStringLiteral("player1Group"));
    player2Group->setObjectName(QStringLiteral("player2Group"));
    // MakePlayerGroup gives its radio buttons empty object names, so each gets its own here.
    male1Radio->setObjectName(QStringLiteral("male1Radio"));
    female1Radio->setObjectName(QStringLiteral("female1Radio"));
    male2Radio->setObjectName(QStringLiteral("male2Radio"));
    female2Radio->setObjectName(QStringLiteral("female2Radio"));
    // The signals are connected further down, so the state that belongs to one player is set by
    // hand.
    player2Group->setEnabled(false);

    okButton = MakeButton(this, "okButton", QStringLiteral("OK"), 79, 308);
    okButton->setDefault(true);
    cancelButton = MakeButton(this, "cancelButton", QStringLiteral("Abbrechen"), 159, 308);

    MakeWrappedLabel(this, QStringLiteral("Bitte wählen Sie eine Karte aus:"), 328, 24, 97, 25);
    mapList = new QListWidget(this);
    mapList->setObjectName(QStringLiteral("mapList"));
    mapList->setGeometry(328, 56, 97, 225);
    RefreshMapList();

    // A change of game type toggles two buttons and so runs the update twice; it reads the state
    // afresh, and the extra run changes nothing.
    for (QRadioButton* r : {onePlayerRadio, cooperativeRadio, deathmatchRadio})
        connect(r, &QRadioButton::toggled, this, [this] { UpdatePlayer2Group(); });
    connect(ownLevelCheck, &QCheckBox::toggled, this, [this] { UpdateOwnLevelControls(); });
    connect(chooseMapButton, &QPushButton::clicked, this, [this] { ShowMapChooser(); });
    connect(mapList, &QListWidget::itemSelectionChanged, this, [this] { TakeChosenMap(); });
    connect(okButton, &QPushButton::clicked, this, [this] { CloseWithSound(true); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { CloseWithSound(false); });
}

// The name field, figure and radio buttons go back through the reference parameters, which are the
// members of player 1 or player 2.
QGroupBox* NewGameDialog::MakePlayerGroup(const QString& title, int x, const char* suffix, bool male, QLineEdit*& edit,
                                          QLabel*& image, QRadioButton*& maleRadio, QRadioButton*& femaleRadio)
{
    auto* group = new QGroupBox(title, this);
    group->setGeometry(x, 128, 137, 153);
    MakeLabel(group, QStringLiteral("Name:"), 8, 24);
    edit = new QLineEdit(group);
    edit->setObjectName(QStringLiteral("name") + QLatin1String(suffix) + QStringLiteral("Edit"));
    edit->setGeometry(8, 40, 121, 21);
    edit->setMaxLength(NameLength);
    MakeLabel(group, QStringLiteral("Typ:"), 8, 80);
    image = new QLabel(group);
    image->setGeometry(75, 72, 46, 73);
    image->setPixmap(male ? malePicture : femalePicture);
    maleRadio = MakeRadio(group, "", QStringLiteral("Krieger"), 8, 104, 66);
    femaleRadio = MakeRadio(group, "", QStringLiteral("Kriegerin"), 8, 120, 66);
    (male ? maleRadio : femaleRadio)->setChecked(true);
    // The lambda runs long after this call, so it keeps its own copy of the label's pointer.
    QLabel* picture = image;
    // Choosing either button toggles maleRadio, since the two exclude each other; one connection
    // covers both figures.
    connect(maleRadio, &QRadioButton::toggled, this,
            [this, picture](bool on) { picture->setPixmap(on ? malePicture : femalePicture); });
    return group;
}

void NewGameDialog::PrepareToShow(const QString& name1Default, const QString& name2Default)
{
    if (name1Edit->text().isEmpty())
        name1Edit->setText(name1Default.left(NameLength));
    if (name2Edit->text().isEmpty())
        name2Edit->setText(name2Default.left(NameLength));
    setFixedSize(NarrowWidth, height());
    RefreshMapList();
    // Typing goes into player 1's name, which is chosen whole so that a new name replaces the last one.
    name1Edit->setFocus();
    name1Edit->selectAll();
}

NewGameSettings NewGameDialog::Settings() const
{
    NewGameSettings s;
    s.kind = deathmatchRadio->isChecked()    ? NewGameSettings::Deathmatch
             : cooperativeRadio->isChecked() ? NewGameSettings::Cooperative
                                             : NewGameSettings::OnePlayer;
    s.ownLevel = ownLevelCheck->isChecked();
    // The name goes along even with ownLevel false, as a disabled label keeps its text. It is the
    // bare file name, without a directory.
    s.mapLabel = ToUtf8(mapNameLabel->text());
    // The limit counts QString's UTF-16 units before the conversion, so 15 letters can take more
    // than 15 bytes: 15 times ä makes 30.
    s.name1 = ToUtf8(name1Edit->text().left(NameLength));
    s.name2 = ToUtf8(name2Edit->text().left(NameLength));
    s.maleHero1 = male1Radio->isChecked();
    s.maleHero2 = male2Radio->isChecked();
    return s;
}

void NewGameDialog::keyPressEvent(QKeyEvent* e)
{
    // QDialog's own answer to Escape is reject, without the sound of CloseWithSound, so it gets
    // only the keys the helper has not used.
    if (!ClickCancelOnEscape(e, cancelButton))
        QDialog::keyPressEvent(e);
}

void NewGameDialog::RefreshMapList()
{
    // Keep the choice across readings of the directory; the chosen name itself lives in mapNameLabel.
    const QString chosen = mapList->currentItem() ? mapList->currentItem()->text() : QString();
    const QStringList maps = ListLevelMaps(g_);
    // Restoring the current item selects it; unblocked, that signal would reach TakeChosenMap and
    // write into mapNameLabel without a choice by the player.
    const QSignalBlocker quiet(mapList);
    // clear deletes the items, which is why chosen is a copy of the text and the item is looked up
    // again by name.
    mapList->clear();
    mapList->addItems(maps);
    const QList<QListWidgetItem*> again = mapList->findItems(chosen, Qt::MatchExactly);
    if (!chosen.isEmpty() && !again.isEmpty())
        mapList->setCurrentItem(again.first());
}

void NewGameDialog::UpdatePlayer2Group() { player2Group->setEnabled(!onePlayerRadio->isChecked()); }

void NewGameDialog::UpdateOwnLevelControls()
{
    // Only the label and the button follow the check box; an open chooser stays open.
    const bool on = ownLevelCheck->isChecked();
    mapNameLabel->setEnabled(on);
    chooseMapButton->setEnabled(on);
}

// Works as a switch: a click at width 449 goes back to 320, and at 320 to 449.
void NewGameDialog::ShowMapChooser() { setFixedSize(width() == WideWidth ? NarrowWidth : WideWidth, height()); }

void NewGameDialog::TakeChosenMap()
{
    const QList<QListWidgetItem*> selected = mapList->selectedItems();
    // The selection can also become empty; the last chosen name then stays.
    if (!selected.isEmpty())
        mapNameLabel->setText(BareFileName(selected.first()->text()));
}

void NewGameDialog::CloseWithSound(bool ok)
{
    // Both buttons and Escape through Cancel end here. The window's close button goes straight to
    // QDialog's reject, so it makes no sound.
    PlaySelectNow(g_.audio);
    if (ok)
        accept();
    else
        reject();
}

} // namespace ek
