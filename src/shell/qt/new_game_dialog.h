// NewGameDialog, the new-game dialog: game type, own level and map chooser, both players' names and
// figures. Run by QtPlatform::RunNewGameDialog for StartNewGame; lives for the whole run and keeps its
// settings from one game to the next.
#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "shell/game.h"
#include "shell/platform.h"

namespace ek {

class NewGameDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int NarrowWidth = 320; // map chooser hidden
    static constexpr int WideWidth = 449;   // map chooser shown
    static constexpr int NameLength = 15;

    NewGameDialog(Game& g, QWidget* parent);

    // Before showing: empty name fields get the names of the last game; the chooser is hidden and the
    // list of maps read afresh from the current directory and the player's own level folder.
    void PrepareToShow(const QString& name1Default, const QString& name2Default);
    NewGameSettings Settings() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QGroupBox* MakePlayerGroup(const QString& title, int x, const char* suffix, bool male, QLineEdit*& edit,
                               QLabel*& image, QRadioButton*& maleRadio, QRadioButton*& femaleRadio);
    void RefreshMapList();
    void UpdatePlayer2Group();
    void UpdateOwnLevelControls();
    void ShowMapChooser();
    void TakeChosenMap();
    void CloseWithSound(bool ok);

    Game& g_;
    QPixmap malePicture;   // the "Krieger" figure
    QPixmap femalePicture; // the "Kriegerin" figure
    QRadioButton* onePlayerRadio = nullptr;
    QRadioButton* cooperativeRadio = nullptr;
    QRadioButton* deathmatchRadio = nullptr;
    QCheckBox* ownLevelCheck = nullptr;
    QLabel* mapNameLabel = nullptr;
    QPushButton* chooseMapButton = nullptr;
    QGroupBox* player1Group = nullptr;
    QGroupBox* player2Group = nullptr;
    QLineEdit* name1Edit = nullptr;
    QLineEdit* name2Edit = nullptr;
    QLabel* figure1Label = nullptr;
    QLabel* figure2Label = nullptr;
    QRadioButton* male1Radio = nullptr;
    QRadioButton* female1Radio = nullptr;
    QRadioButton* male2Radio = nullptr;
    QRadioButton* female2Radio = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QListWidget* mapList = nullptr;
};

} // namespace ek
