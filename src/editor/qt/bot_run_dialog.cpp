/*
 * Plays the seeds one process at a time. StartNext launches the bot for seed next_; when it exits,
 * Finished adds its output to the table and either starts the next seed or closes the series
 * through Done. A failed start, a failed run and a cancel end in Done as well, which turns the
 * button from cancel to close.
 */
#include "editor/qt/bot_run_dialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

BotRunDialog::BotRunDialog(const QString& bot, const QStringList& arguments, int seeds, QWidget* parent)
    : QDialog(parent), bot_(bot), arguments_(arguments), seeds_(seeds)
{
    setWindowTitle(QStringLiteral("Bot spielen lassen"));
    auto* layout = new QVBoxLayout(this);
    state_ = new QLabel;
    bar_ = new QProgressBar;
    bar_->setRange(0, seeds_);
    bar_->setFormat(QStringLiteral("%v von %m Spielen"));
    table_ = new QPlainTextEdit;
    table_->setReadOnly(true);
    table_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    table_->setMinimumSize(760, 220);
    button_ = new QPushButton(QStringLiteral("Abbrechen"));
    layout->addWidget(state_);
    layout->addWidget(bar_);
    layout->addWidget(table_, 1);
    layout->addWidget(button_, 0, Qt::AlignRight);
    connect(button_, &QPushButton::clicked, this, &BotRunDialog::Cancel);
    connect(&process_, &QProcess::finished, this, &BotRunDialog::Finished);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        // QProcess sends no finished signal when the program fails to start, so this case has to
        // end the series itself; a crash does send one and is handled in Finished.
        if (e == QProcess::FailedToStart)
            Done(QStringLiteral("Der Bot lässt sich nicht starten: %1").arg(bot_));
    });
    StartNext();
}

BotRunDialog::~BotRunDialog()
{
    // Set before the kill: waitForFinished can deliver the finished signal, and Finished must then
    // return without starting another seed.
    cancelled_ = true;
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

QString BotRunDialog::Table() const { return table_->toPlainText(); }

void BotRunDialog::StartNext()
{
    state_->setText(QStringLiteral("Der Bot spielt das Level mit dem Startwert %1 …").arg(next_));
    process_.start(bot_, QStringList{QStringLiteral("--first-seed"), QString::number(next_), QStringLiteral("--seeds"),
                                     QStringLiteral("1")} +
                             arguments_);
}

// Each run prints the table's head and its one line; the head is kept once.
void BotRunDialog::Finished(int status, QProcess::ExitStatus how)
{
    if (cancelled_)
        return;
    QStringList lines =
        QString::fromUtf8(process_.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString errors = QString::fromUtf8(process_.readAllStandardError()).trimmed();
    // Status 0 is a win and 2 a failure; another status with output is a run without a win, whose
    // line still goes into the table.
    if (how != QProcess::NormalExit || status == 2 || lines.isEmpty()) {
        Done(QStringLiteral("Der Bot ist gescheitert: %1").arg(errors.isEmpty() ? bot_ : errors));
        return;
    }
    if (next_ > 1)
        lines.removeFirst();
    for (const QString& line : lines)
        table_->appendPlainText(line);
    won_ = won_ || status == 0;
    bar_->setValue(next_);
    if (++next_ <= seeds_) {
        StartNext();
        return;
    }
    Done(won_ ? QStringLiteral("Fertig: gewonnen mit mindestens einem Startwert.")
              : QStringLiteral("Fertig: mit keinem Startwert gewonnen."));
}

void BotRunDialog::Done(const QString& state)
{
    // Running() takes next_ <= seeds_ as still busy, so a series that ends early must move next_
    // past the end.
    next_ = seeds_ + 1;
    state_->setText(state);
    button_->setText(QStringLiteral("Schließen"));
    disconnect(button_, nullptr, nullptr, nullptr);
    connect(button_, &QPushButton::clicked, this, &QDialog::accept);
}

void BotRunDialog::Cancel()
{
    cancelled_ = true;
    process_.kill();
    process_.waitForFinished(3000);
    // Seed next_ was the one interrupted: a cancel during seed 3 of 10 reports 2 of 10. The text
    // is built before Done changes next_.
    Done(QStringLiteral("Abgebrochen nach %1 von %2 Spielen.").arg(next_ - 1).arg(seeds_));
}

} // namespace editor
