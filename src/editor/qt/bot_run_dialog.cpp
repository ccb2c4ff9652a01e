#include "editor/qt/bot_run_dialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

BotRunDialog::BotRunDialog(const QString& bot, const QStringList& arguments, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Bot spielen lassen"));
    auto* layout = new QVBoxLayout(this);
    state_ = new QLabel(QStringLiteral("Der Bot spielt das Level …"));
    bar_ = new QProgressBar;
    bar_->setRange(0, 0);   // the bot prints its table at the end: the bar only shows it is at work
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
        if (e == QProcess::FailedToStart)
            Finished(-1, QProcess::CrashExit);
    });
    connect(&tick_, &QTimer::timeout, this, [this] {
        state_->setText(QStringLiteral("Der Bot spielt das Level … (%1 s)").arg(clock_.elapsed() / 1000));
    });
    clock_.start();
    tick_.start(500);
    process_.start(bot, arguments);
}

BotRunDialog::~BotRunDialog()
{
    if (Running()) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

QString BotRunDialog::Table() const { return table_->toPlainText(); }

void BotRunDialog::Finished(int status, QProcess::ExitStatus how)
{
    tick_.stop();
    bar_->setRange(0, 1);
    bar_->setValue(1);
    const QString out = QString::fromUtf8(process_.readAllStandardOutput());
    const QString err = QString::fromUtf8(process_.readAllStandardError());
    table_->setPlainText(out + err);
    if (status < 0)
        state_->setText(QStringLiteral("Der Bot lässt sich nicht starten: %1").arg(process_.program()));
    else if (how == QProcess::CrashExit)
        state_->setText(QStringLiteral("Abgebrochen."));
    else
        state_->setText(status == 0 ? QStringLiteral("Fertig: gewonnen mit mindestens einem Seed.")
                                    : QStringLiteral("Fertig: mit keinem Seed gewonnen."));
    button_->setText(QStringLiteral("Schließen"));
    disconnect(button_, nullptr, nullptr, nullptr);
    connect(button_, &QPushButton::clicked, this, &QDialog::accept);
}

void BotRunDialog::Cancel()
{
    if (Running())
        process_.kill();
    else
        reject();
}

} // namespace editor
