// TOKBottomDlg, the new-game dialog: game type, own level and map chooser, both players' names and
// figures. Run by QtPlatform::RunNewGameDialog for Neu1Click; lives for the whole run and keeps its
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

class TOKBottomDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int NarrowWidth = 320;   // map chooser hidden
    static constexpr int WideWidth = 449;     // map chooser shown
    static constexpr int NameLength = 15;

    TOKBottomDlg(Game& g, QWidget* parent);

    // Before showing: empty name fields get the names of the last game; the chooser is hidden and the
    // list of maps read afresh from the current directory and the player's own level folder.
    void PrepareToShow(const QString& name1IfEmpty, const QString& name2IfEmpty);
    NewGameSettings Settings() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QGroupBox* MakePlayerGroup(const QString& title, int x, const char* suffix, bool krieger,
                               QLineEdit*& edit, QLabel*& image, QRadioButton*& kriegerRadio,
                               QRadioButton*& kriegerinRadio);
    void RefreshMapList();
    void RadioButton3Click();
    void CheckBox1Click();
    void Button1Click();
    void FileListBox1Change();
    void CloseWithSound(bool ok);

    Game& g_;
    QPixmap Image1;   // the "Krieger" figure
    QPixmap Image2;   // the "Kriegerin" figure
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QListWidget* FileListBox1 = nullptr;
};

} // namespace ek
