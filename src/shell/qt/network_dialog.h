// NetworkDialog, the network game's dialog: host a game (port, mode, level) or join one (address),
// and the player's own name and figure. Made by QtPlatform::RunNetworkDialog when first needed; it
// then lives for the whole run and keeps its controls from one game to the next.
#pragma once
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "shell/game.h"
#include "shell/net/network_settings.h"

namespace ek {

class NetworkDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int NameLength = 15;

    NetworkDialog(Game& g, QWidget* parent);

    // Before showing: an empty name field gets the given name, and the figure is the given one until
    // the player has chosen one here.
    void PrepareToShow(const NetworkSettings& defaults);
    NetworkSettings Settings() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void MakeHostGroup();
    void MakeJoinGroup();
    void MakePlayerGroup();
    void UpdateEnabled();
    void UpdateFirewallNote();
    void ChooseMap();
    void CloseWithSound(bool ok);

    Game& g_;
    bool shownBefore_ = false;
    QPixmap malePicture_;
    QPixmap femalePicture_;
    QRadioButton* hostRadio_ = nullptr;
    QRadioButton* joinRadio_ = nullptr;
    QGroupBox* hostGroup_ = nullptr;
    QSpinBox* portSpin_ = nullptr;
    QRadioButton* cooperativeRadio_ = nullptr;
    QRadioButton* deathmatchRadio_ = nullptr;
    QRadioButton* firstLevelRadio_ = nullptr;
    QRadioButton* ownLevelRadio_ = nullptr;
    QLabel* mapNameLabel_ = nullptr;
    QPushButton* chooseMapButton_ = nullptr;
    QGroupBox* joinGroup_ = nullptr;
    QLineEdit* addressEdit_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QRadioButton* maleRadio_ = nullptr;
    QRadioButton* femaleRadio_ = nullptr;
    QLabel* figureLabel_ = nullptr;
    QLabel* firewallNote_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace ek
