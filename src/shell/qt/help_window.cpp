#include "shell/qt/help_window.h"

#include <QPushButton>

#include "shell/commands/help_texts.h"
#include "shell/qt/dialog_parts.h"
#include "shell/qt/qt_text.h"

namespace ek {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Hilfe"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(470, 271);
    setFont(DialogFont());

    MakeBevel(this, 8, 8, 457, 217);
    MakeShadowedTitle(this, QStringLiteral("Emberkeep"), 23, 23);
    MakeGreyNote(this, QStringLiteral("Hilfe"), 156, 23);

    textView = new QPlainTextEdit(this);
    textView->setObjectName(QStringLiteral("textView"));
    textView->setGeometry(24, 56, 425, 153);
    textView->setReadOnly(true);
    textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(7, 236, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Under the controls text, which stays as the game has always told it: the keys are the player's own.
    keysNote = MakeLabel(this, QStringLiteral("Die Tasten lassen sich unter „Optionen / Steuerung...“ ändern."),
                         92, 241);
    keysNote->setObjectName(QStringLiteral("keysNote"));
    keysNote->hide();
}

void HelpWindow::SetLines(const std::vector<std::string>& lines)
{
    textView->clear();
    QString text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += u'\n';
        text += ToQString(lines[i]);
    }
    textView->setPlainText(text);
    keysNote->setVisible(!lines.empty() && lines[0] == ControlsHelpLines()[0]);
    textView->moveCursor(QTextCursor::Start);
}

} // namespace ek
