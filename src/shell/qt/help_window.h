// HelpWindow, the help window: one read-only text whose lines each help command of the "&Hilfe" menu
// replaces (through QtPlatform::ShowHelp), with a note under the controls text that the keys can be
// changed. Lives for the whole run.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <string>
#include <vector>

namespace ek {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);
    // Replaces the whole text: the window shows only the lines of the command that opened it.
    void SetLines(const std::vector<std::string>& lines);
    QString Text() const { return textView->toPlainText(); }

private:
    QPlainTextEdit* textView = nullptr;
    QLabel* keysNote = nullptr; // shown under the controls text only
};

} // namespace ek
