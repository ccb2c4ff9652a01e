#include "shell/qt/help_window.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <span>

#include "shell/commands/help_texts.h"

#include "shell/commands/help_texts.h"
#include "shell/qt/dialog_parts.h"
#include "shell/qt/qt_text.h"

namespace ek {

namespace {

constexpr int LinesShown = 16;

// At least the 425 x 153 pixels of old, and wide enough that no line of any help text wraps; high
// enough for a screenful of lines, the rest scrolls.
QSize MemoSizeForEveryText(const QPlainTextEdit& memo)
{
    const QFontMetrics m(memo.font());
    int widest = 0;
    for (const std::span<const char* const> lines :
         {ControlsHelpLines(), TipsHelpLines(), TechnicalHelpLines(), AuthorHelpLines()})
        for (const char* line : lines)
            widest = std::max(widest, m.horizontalAdvance(QString::fromUtf8(line)));
    const int margins = 2 * memo.frameWidth() + 2 * int(memo.document()->documentMargin()) + 8;
    const int scrollBar = memo.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {std::max(425, widest + margins + scrollBar),
            std::max(153, m.lineSpacing() * LinesShown + m.height() / 2 + margins)};
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Hilfe"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(DialogFont());

    textView = new QPlainTextEdit(this);
    textView->setObjectName(QStringLiteral("textView"));
    textView->setReadOnly(true);
    textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QSize memo = MemoSizeForEveryText(*textView);
    textView->setGeometry(24, 56, memo.width(), memo.height());
    // The frame, the title and the button keep their distances to the text of 425 x 153 pixels.
    const int wider = memo.width() - 425, higher = memo.height() - 153;
    setFixedSize(470 + wider, 271 + higher);
    MakeBevel(this, 8, 8, 457 + wider, 217 + higher)->lower();
    MakeShadowedTitle(this, QStringLiteral("Emberkeep"), 23, 23);
    MakeGreyNote(this, QStringLiteral("Hilfe"), 156, 23);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(7, 236 + higher, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Under the controls text, which stays as the game has always told it: the keys are the player's own.
    keysNote =
        MakeLabel(this, QStringLiteral("Die Tasten lassen sich unter „Optionen / Steuerung...“ ändern."), 92, 241);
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
