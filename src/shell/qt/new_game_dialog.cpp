#include "shell/qt/new_game_dialog.h"

#include <QDir>
#include <QKeyEvent>

#include "audio/music.h"
#include "shell/qt/dialog_parts.h"
#include "shell/qt/qt_text.h"

namespace ek {
namespace {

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
    button->setAutoDefault(false);
    return button;
}

// The name the chooser shows: what follows the last directory separator or drive colon.
QString BareFileName(const QString& path)
{
    qsizetype cut = -1;
    for (QChar sep : {QChar(u'/'), QChar(u'\\'), QChar(u':')})
        cut = std::max(cut, path.lastIndexOf(sep));
    return path.mid(cut + 1);
}

} // namespace

TOKBottomDlg::TOKBottomDlg(Game& g, QWidget* parent) : QDialog(parent), g_(g)
{
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(QStringLiteral("Neues Spiel"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(NarrowWidth, 337);
    setFont(DialogFont());
    Image1 = LoadPicture("pictures/krieger.bmp");
    Image2 = LoadPicture("pictures/kriegerin.bmp");

    MakeBevel(this, 8, 8, 297, 289);
    MakeBevel(this, 320, 8, 113, 289);

    auto* type = new QGroupBox(QStringLiteral("Spieltyp"), this);
    type->setObjectName(QStringLiteral("GroupBox2"));
    type->setGeometry(16, 16, 281, 97);
    RadioButton3 = MakeRadio(type, "RadioButton3", QStringLiteral("Ein Spieler"), 8, 24, 155);
    RadioButton4 = MakeRadio(type, "RadioButton4", QStringLiteral("2 Spieler (Cooperative)"), 8, 40, 155);
    RadioButton5 = MakeRadio(type, "RadioButton5", QStringLiteral("2 Spieler (Deathmatch)"), 8, 56, 155);
    RadioButton3->setChecked(true);
    CheckBox1 = new QCheckBox(QStringLiteral("Eigenes Level:"), type);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(168, 24, 105, 17);
    Label3 = MakeLabel(type, QStringLiteral("Rivaver.map"), 192, 40);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFixedWidth(85);
    Label3->setEnabled(false);
    Button1 = MakeButton(type, "Button1", QStringLiteral("Auswählen"), 184, 56);
    Button1->setGeometry(184, 56, 75, 25);
    Button1->setEnabled(false);

    // Player 1 on the right and player 2 on the left, as their views stand in a two-player game.
    GroupBox1 = MakePlayerGroup(QStringLiteral("Spieler 1"), 160, "1", true, Edit1, Image3, RadioButton1,
                                RadioButton2);
    GroupBox3 = MakePlayerGroup(QStringLiteral("Spieler 2"), 16, "2", false, Edit2, Image4, RadioButton6,
                                RadioButton7);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton6->setObjectName(QStringLiteral("RadioButton6"));
    RadioButton7->setObjectName(QStringLiteral("RadioButton7"));
    GroupBox3->setEnabled(false);

    OKBtn = MakeButton(this, "OKBtn", QStringLiteral("OK"), 79, 308);
    OKBtn->setDefault(true);
    CancelBtn = MakeButton(this, "CancelBtn", QStringLiteral("Abbrechen"), 159, 308);

    MakeWrappedLabel(this, QStringLiteral("Bitte wählen Sie eine Karte aus:"), 328, 24, 97, 25);
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setGeometry(328, 56, 97, 225);
    RefreshMapList();

    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton5})
        connect(r, &QRadioButton::toggled, this, [this] { RadioButton3Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this, [this] { FileListBox1Change(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { CloseWithSound(true); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CloseWithSound(false); });
}

QGroupBox* TOKBottomDlg::MakePlayerGroup(const QString& title, int x, const char* suffix, bool krieger,
                                         QLineEdit*& edit, QLabel*& image, QRadioButton*& kriegerRadio,
                                         QRadioButton*& kriegerinRadio)
{
    auto* group = new QGroupBox(title, this);
    group->setGeometry(x, 128, 137, 153);
    MakeLabel(group, QStringLiteral("Name:"), 8, 24);
    edit = new QLineEdit(group);
    edit->setObjectName(QStringLiteral("Edit") + QLatin1String(suffix));
    edit->setGeometry(8, 40, 121, 21);
    edit->setMaxLength(NameLength);
    MakeLabel(group, QStringLiteral("Typ:"), 8, 80);
    image = new QLabel(group);
    image->setGeometry(75, 72, 46, 73);
    image->setPixmap(krieger ? Image1 : Image2);
    kriegerRadio = MakeRadio(group, "", QStringLiteral("Krieger"), 8, 104, 66);
    kriegerinRadio = MakeRadio(group, "", QStringLiteral("Kriegerin"), 8, 120, 66);
    (krieger ? kriegerRadio : kriegerinRadio)->setChecked(true);
    QLabel* picture = image;
    connect(kriegerRadio, &QRadioButton::toggled, this, [this, picture](bool on) {
        picture->setPixmap(on ? Image1 : Image2);
    });
    return group;
}

void TOKBottomDlg::PrepareToShow(const QString& name1IfEmpty, const QString& name2IfEmpty)
{
    if (Edit1->text().isEmpty())
        Edit1->setText(name1IfEmpty.left(NameLength));
    if (Edit2->text().isEmpty())
        Edit2->setText(name2IfEmpty.left(NameLength));
    setFixedSize(NarrowWidth, height());
    RefreshMapList();
    OKBtn->setFocus();
}

NewGameSettings TOKBottomDlg::Settings() const
{
    NewGameSettings s;
    s.kind = RadioButton5->isChecked()   ? NewGameSettings::Deathmatch
             : RadioButton4->isChecked() ? NewGameSettings::Cooperative
                                         : NewGameSettings::OnePlayer;
    s.ownLevel = CheckBox1->isChecked();
    s.mapLabel = ToUtf8(Label3->text());
    s.name1 = ToUtf8(Edit1->text().left(NameLength));
    s.name2 = ToUtf8(Edit2->text().left(NameLength));
    s.krieger1 = RadioButton1->isChecked();
    s.krieger2 = RadioButton6->isChecked();
    return s;
}

void TOKBottomDlg::keyPressEvent(QKeyEvent* e)
{
    // Escape is the cancel button's key and clicks it, sound included.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        CancelBtn->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TOKBottomDlg::RefreshMapList()
{
    // Keep the choice across readings of the directory; the chosen name itself lives in Label3.
    const QString chosen = FileListBox1->currentItem() ? FileListBox1->currentItem()->text() : QString();
    QStringList maps = QDir::current().entryList({QStringLiteral("*.map")}, QDir::Files, QDir::Name);
    // The player's own levels follow the game's; a name the data folder has already is loaded from
    // there (see the new-game command), so it is listed once.
    if (!g_.files.ownLevelFolder.empty()) {
        const QDir own(QString::fromStdString(g_.files.ownLevelFolder));
        for (const QString& name : own.entryList({QStringLiteral("*.map")}, QDir::Files, QDir::Name))
            if (!maps.contains(name))
                maps.append(name);
    }
    const QSignalBlocker quiet(FileListBox1);
    FileListBox1->clear();
    FileListBox1->addItems(maps);
    const QList<QListWidgetItem*> again = FileListBox1->findItems(chosen, Qt::MatchExactly);
    if (!chosen.isEmpty() && !again.isEmpty())
        FileListBox1->setCurrentItem(again.first());
}

void TOKBottomDlg::RadioButton3Click()
{
    GroupBox3->setEnabled(!RadioButton3->isChecked());
}

void TOKBottomDlg::CheckBox1Click()
{
    const bool on = CheckBox1->isChecked();
    Label3->setEnabled(on);
    Button1->setEnabled(on);
}

void TOKBottomDlg::Button1Click()
{
    setFixedSize(width() == WideWidth ? NarrowWidth : WideWidth, height());
}

void TOKBottomDlg::FileListBox1Change()
{
    const QList<QListWidgetItem*> selected = FileListBox1->selectedItems();
    if (!selected.isEmpty())
        Label3->setText(BareFileName(selected.first()->text()));
}

void TOKBottomDlg::CloseWithSound(bool ok)
{
    if (g_.audio)
        PlaySelectNow(*g_.audio);
    if (ok)
        accept();
    else
        reject();
}

} // namespace ek
