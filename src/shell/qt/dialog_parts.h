// Pieces the game's small windows share: sunken bevel frames, the shadowed "Emberkeep" title, grey
// notes, and pictures read from the game folder. Used by AboutWindow, HelpWindow and NewGameDialog.
#pragma once
#include <QAbstractButton>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace ek {

// The small sans-serif text of the dialogs' controls; their positions are laid out for it.
QFont DialogFont();
QFrame* MakeBevel(QWidget* parent, int x, int y, int w, int h);
// The 19-pixel title font of the about and help windows.
QFont TitleFont();
// A white title with a black shadow one pixel down and right; (x, y) is the white text's corner.
void MakeShadowedTitle(QWidget* parent, const QString& text, int x, int y);
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y);
// A grey label in the title font beside the title ("Hilfe", the note on the distribution terms).
QLabel* MakeGreyNote(QWidget* parent, const QString& text, int x, int y);
// A label that wraps its text inside the given box.
QLabel* MakeWrappedLabel(QWidget* parent, const QString& text, int x, int y, int w, int h);
// A picture from the game folder through the game's own bitmap reader; a missing or broken file gives a
// null pixmap and the window simply shows nothing there.
QPixmap LoadPicture(const char* path);
// Escape is a dialog's cancel button's key and clicks it, its sound included: true when it did.
bool ClickCancelOnEscape(const QKeyEvent* e, QAbstractButton* cancel);

} // namespace ek
