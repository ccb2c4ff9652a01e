/*
 * Lets a player open or join a network game and hands his choices over as NetworkSettings. The
 * constructor builds the three groups, lays the two title radios over their frames, connects the
 * signals and then runs both update methods once. After that hostRadio_ decides which frame is
 * enabled and which port the firewall note names. PrepareToShow fills in defaults before a showing
 * and Settings reads the widgets, which are the only place the choices are held.
 */
#include "shell/qt/network_dialog.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMenu>

#include "audio/music.h"
#include "net/address.h"
#include "shell/qt/dialog_parts.h"
#include "shell/qt/level_maps.h"
#include "shell/qt/qt_text.h"

namespace ek {
namespace {

constexpr int DialogWidth = 330;
constexpr int DialogHeight = 413;
constexpr int FieldX = 72; // where the fields start, right of their labels

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& text, int x, int y, int w)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setGeometry(x, y, w, 17);
    return radio;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 75)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, w, 25);
    // Buttons in a QDialog are auto-default unless told otherwise, and one with the focus would
    // then take Enter away from OK.
    button->setAutoDefault(false);
    return button;
}

// A radio button on the top edge of a frame without a title, covering the edge as a title would.
QRadioButton* MakeTitleRadio(QWidget* parent, const char* name, const QString& text, const QGroupBox& frame)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setAutoFillBackground(true);
    radio->adjustSize();
    // Half the radio's height lies above the frame's edge, so adjustSize must have run: 20 pixels
    // high on a frame at y 24 gives y 14.
    radio->move(frame.x() + 8, frame.y() - radio->height() / 2);
    radio->raise();
    return radio;
}

// Radio buttons side by side in one group box would all be one choice; each row gets its own.
void MakeExclusive(QObject* owner, std::initializer_list<QRadioButton*> radios)
{
    // A QButtonGroup is exclusive from the start. The owner deletes it; the radios still belong to
    // their own parents.
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* r : radios)
        group->addButton(r);
}

} // namespace

NetworkDialog::NetworkDialog(Game& g, QWidget* parent) : QDialog(parent), g_(g)
{
    setObjectName(QStringLiteral("NetworkDialog"));
    setWindowTitle(QStringLiteral("Netzwerkspiel"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(DialogWidth, DialogHeight);
    setFont(DialogFont());
    malePicture_ = LoadPicture("pictures/krieger.bmp");
    femalePicture_ = LoadPicture("pictures/kriegerin.bmp");

    // Made before the groups, so that as the oldest sibling it lies beneath them.
    MakeBevel(this, 8, 8, 314, 362);
    MakeHostGroup();
    MakeJoinGroup();
    MakePlayerGroup();
    // The two choices stand in their frames' titles, outside them, so that a frame switched off
    // can still be chosen.
    hostRadio_ = MakeTitleRadio(this, "hostRadio", QStringLiteral("Spiel eröffnen"), *hostGroup_);
    joinRadio_ = MakeTitleRadio(this, "joinRadio", QStringLiteral("Beitreten"), *joinGroup_);
    MakeExclusive(this, {hostRadio_, joinRadio_});
    // Checked before the signals are connected, so no update runs yet; the two calls at the
    // constructor's end bring the widgets into line.
    hostRadio_->setChecked(true);
    firewallNote_ = MakeWrappedLabel(this, QString(), 16, 334, 298, 30);
    firewallNote_->setObjectName(QStringLiteral("firewallNote"));

    okButton_ = MakeButton(this, "okButton", QStringLiteral("OK"), 86, 380);
    okButton_->setDefault(true);
    cancelButton_ = MakeButton(this, "cancelButton", QStringLiteral("Abbrechen"), 170, 380);

    // One radio of each pair is enough, as toggled also fires when the other one switches it off.
    for (QRadioButton* r : {hostRadio_, ownLevelRadio_})
        connect(r, &QRadioButton::toggled, this, [this] { UpdateEnabled(); });
    connect(hostRadio_, &QRadioButton::toggled, this, [this] { UpdateFirewallNote(); });
    connect(portSpin_, &QSpinBox::valueChanged, this, [this] { UpdateFirewallNote(); });
    connect(addressEdit_, &QLineEdit::textChanged, this, [this] { UpdateFirewallNote(); });
    connect(chooseMapButton_, &QPushButton::clicked, this, [this] { ChooseMap(); });
    connect(okButton_, &QPushButton::clicked, this, [this] { CloseWithSound(true); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { CloseWithSound(false); });
    UpdateEnabled();
    UpdateFirewallNote();
}

// The fields are children of the group: their positions count from its corner, and they are
// disabled along with it.
void NetworkDialog::MakeHostGroup()
{
    hostGroup_ = new QGroupBox(this);
    hostGroup_->setObjectName(QStringLiteral("hostGroup"));
    hostGroup_->setGeometry(16, 24, 298, 136);
    MakeLabel(hostGroup_, QStringLiteral("Port:"), 8, 24);
    portSpin_ = new QSpinBox(hostGroup_);
    portSpin_->setObjectName(QStringLiteral("portSpin"));
    portSpin_->setGeometry(FieldX, 20, 73, 21);
    // The range comes before the value, because a new spin box ends at 99 and would cut a larger
    // port down to that. The upper limit also lets the port fit the uint16_t casts.
    portSpin_->setRange(1024, 65535);
    portSpin_->setValue(net::DefaultPort);

    MakeLabel(hostGroup_, QStringLiteral("Modus:"), 8, 50);
    cooperativeRadio_ = MakeRadio(hostGroup_, "cooperativeRadio", QStringLiteral("Kooperativ"), FieldX, 50, 90);
    deathmatchRadio_ = MakeRadio(hostGroup_, "deathmatchRadio", QStringLiteral("Deathmatch"), 168, 50, 100);
    MakeExclusive(hostGroup_, {cooperativeRadio_, deathmatchRadio_});
    cooperativeRadio_->setChecked(true);

    MakeLabel(hostGroup_, QStringLiteral("Level:"), 8, 74);
    firstLevelRadio_ = MakeRadio(hostGroup_, "firstLevelRadio", QStringLiteral("Erstes Level"), FieldX, 74, 110);
    ownLevelRadio_ = MakeRadio(hostGroup_, "ownLevelRadio", QStringLiteral("Eigenes Level:"), FieldX, 94, 110);
    MakeExclusive(hostGroup_, {firstLevelRadio_, ownLevelRadio_});
    firstLevelRadio_->setChecked(true);
    chooseMapButton_ = MakeButton(hostGroup_, "chooseMapButton", QStringLiteral("Auswählen…"), 196, 90, 85);
    // This label is also the store for the chosen map: Settings reads its text, so the name here
    // holds until ChooseMap sets another.
    mapNameLabel_ = MakeLabel(hostGroup_, QStringLiteral("Rivaver.map"), FieldX + 18, 114);
    mapNameLabel_->setObjectName(QStringLiteral("mapNameLabel"));
    mapNameLabel_->setFixedWidth(190);
}

void NetworkDialog::MakeJoinGroup()
{
    joinGroup_ = new QGroupBox(this);
    joinGroup_->setObjectName(QStringLiteral("joinGroup"));
    joinGroup_->setGeometry(16, 176, 298, 53);
    MakeLabel(joinGroup_, QStringLiteral("Adresse:"), 8, 24);
    addressEdit_ = new QLineEdit(joinGroup_);
    addressEdit_->setObjectName(QStringLiteral("addressEdit"));
    addressEdit_->setGeometry(FieldX, 20, 209, 21);
    addressEdit_->setPlaceholderText(QStringLiteral("Name oder Adresse, auch mit :Port"));
}

void NetworkDialog::MakePlayerGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Spieler"), this);
    group->setObjectName(QStringLiteral("playerGroup"));
    group->setGeometry(16, 237, 298, 89);
    MakeLabel(group, QStringLiteral("Name:"), 8, 24);
    nameEdit_ = new QLineEdit(group);
    nameEdit_->setObjectName(QStringLiteral("nameEdit"));
    nameEdit_->setGeometry(FieldX, 20, 121, 21);
    // The limit counts QString's UTF-16 units, not bytes.
    nameEdit_->setMaxLength(NameLength);
    MakeLabel(group, QStringLiteral("Figur:"), 8, 52);
    maleRadio_ = MakeRadio(group, "maleRadio", QStringLiteral("Krieger"), FieldX, 52, 70);
    femaleRadio_ = MakeRadio(group, "femaleRadio", QStringLiteral("Kriegerin"), FieldX + 74, 52, 75);
    MakeExclusive(group, {maleRadio_, femaleRadio_});
    maleRadio_->setChecked(true);
    figureLabel_ = new QLabel(group);
    figureLabel_->setGeometry(240, 10, 46, 73);
    // Set by hand, since the radio was checked before the connection below exists. That one
    // connection serves both figures: switching maleRadio_ off means the other is on.
    figureLabel_->setPixmap(malePicture_);
    connect(maleRadio_, &QRadioButton::toggled, this,
            [this](bool on) { figureLabel_->setPixmap(on ? malePicture_ : femalePicture_); });
}

// To be called before each showing. The focus goes to the port or the address, whichever frame is
// enabled, as a disabled field could not take it.
void NetworkDialog::PrepareToShow(const NetworkSettings& defaults)
{
    // Tested at every showing: a name typed earlier stays, an emptied field gets the default
    // again.
    if (nameEdit_->text().isEmpty())
        nameEdit_->setText(ToQString(defaults.name).left(NameLength));
    // The figure follows the defaults at the first showing only; later the player's last choice
    // stands.
    if (!shownBefore_)
        (defaults.maleHero ? maleRadio_ : femaleRadio_)->setChecked(true);
    shownBefore_ = true;
    (hostRadio_->isChecked() ? static_cast<QWidget*>(portSpin_) : addressEdit_)->setFocus();
}

// Every field is filled whatever the role, so the reader must look at host and ownLevel first:
// with the first level chosen, mapPath still carries the label's name.
NetworkSettings NetworkDialog::Settings() const
{
    NetworkSettings s;
    s.host = hostRadio_->isChecked();
    s.port = uint16_t(portSpin_->value());
    s.address = ToUtf8(addressEdit_->text().trimmed());
    s.deathmatch = deathmatchRadio_->isChecked();
    s.ownLevel = ownLevelRadio_->isChecked();
    s.mapPath = ToUtf8(mapNameLabel_->text());
    s.name = ToUtf8(nameEdit_->text().left(NameLength));
    s.maleHero = maleRadio_->isChecked();
    return s;
}

void NetworkDialog::keyPressEvent(QKeyEvent* e)
{
    // QDialog would answer Escape with a plain reject, passing by CloseWithSound, so it gets only
    // the keys not handled here.
    if (!ClickCancelOnEscape(e, cancelButton_))
        QDialog::keyPressEvent(e);
}

void NetworkDialog::UpdateEnabled()
{
    const bool host = hostRadio_->isChecked();
    hostGroup_->setEnabled(host);
    joinGroup_->setEnabled(!host);
    // These follow the level choice alone. For a guest they stay disabled even with the own level
    // chosen, because Qt keeps the children of a disabled group disabled.
    mapNameLabel_->setEnabled(ownLevelRadio_->isChecked());
    chooseMapButton_->setEnabled(ownLevelRadio_->isChecked());
}

// The port the host opens: the one chosen here, or for a guest the one his address names.
void NetworkDialog::UpdateFirewallNote()
{
    uint16_t port = uint16_t(portSpin_->value());
    if (!hostRadio_->isChecked()) {
        std::string host;
        // Needed while an address is half typed: otherwise the note could name the spin box's
        // port, which means nothing to a guest.
        if (!net::SplitAddress(ToUtf8(addressEdit_->text().trimmed()), net::DefaultPort, host, port))
            port = net::DefaultPort;
    }
    firewallNote_->setText(
        QStringLiteral("Wer das Spiel eröffnet, muss den UDP-Port %1 durch seine Firewall lassen.").arg(port));
}

void NetworkDialog::ChooseMap()
{
    QMenu menu(this);
    // Read afresh at each click, so maps added while the dialog is open appear too.
    const QStringList maps = ListLevelMaps(g_);
    // A name is shown as it is, an '&' in it included: the chosen one is read back from the data.
    for (const QString& name : maps)
        menu.addAction(QString(name).replace(u'&', QStringLiteral("&&")))->setData(name);
    // The disabled entry cannot be chosen, so its missing data never empties the label.
    if (maps.isEmpty())
        menu.addAction(QStringLiteral("Keine Karten gefunden"))->setEnabled(false);
    // The menu opens at the button's lower left corner. Dismissing it gives nullptr, and the
    // earlier name stays.
    if (QAction* chosen = menu.exec(chooseMapButton_->mapToGlobal(QPoint(0, chooseMapButton_->height()))))
        mapNameLabel_->setText(chosen->data().toString());
}

void NetworkDialog::CloseWithSound(bool ok)
{
    // Played before the dialog ends, for OK and cancel alike.
    PlaySelectNow(g_.audio);
    if (ok)
        accept();
    else
        reject();
}

} // namespace ek
