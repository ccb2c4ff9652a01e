// MainWindow: the menu bar, the paint box, the 100 ms game timer, the 20 ms network timer, the keys, the
// replay bar and dropped replays, and the window's own events (creation, first showing, resizing, closing). Made once by main; the
// game reaches it through QtPlatform.
#pragma once
#include <QMainWindow>
#include <QTimer>
#include <QToolBar>

#include "shell/game.h"
#include "shell/qt/key_codes.h"
#include "shell/qt/main_menu.h"
#include "shell/qt/paint_box.h"

namespace ek {

class QtPlatform;
class ReplayBar;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Attaches itself to the platform and runs OnWindowCreate; the timer starts afterwards.
    MainWindow(Game& g, QtPlatform& platform);
    ~MainWindow() override;

    PaintBox* PaintArea() const { return paintBox_; }
    QTimer& GameTimer() { return timer_; }
    QTimer& NetworkTimer() { return netTimer_; }
    const CheckedItems& Checks() const { return checks_; }
    void SetFullScreen(bool on);
    bool IsFullScreen() const;
    // After a modal window: the keys go to the game again.
    void Reactivate();
    // Shows the .ekrep at path (a drop, the command line); a refusal comes as the error box.
    void OpenReplayFile(const std::string& path);
    ReplayBar* Bar() const { return replayBar_; }

public slots:
    void OnTimer();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; } // Tab is a key like any other

private:
    // The bar is shown exactly while a replay is.
    void FollowReplay();

    Game& g_;
    QtPlatform& platform_;
    PaintBox* paintBox_ = nullptr;
    QTimer timer_;
    // Keeps a network game's connection answered between ticks and inside modal windows, which Qt lets
    // it fire in: the modal pause never stops it.
    QTimer netTimer_;
    CheckedItems checks_;
    QToolBar* replayToolBar_ = nullptr;
    ReplayBar* replayBar_ = nullptr;
    KeyTranslator keys_;
    bool shown_ = false;
};

} // namespace ek
