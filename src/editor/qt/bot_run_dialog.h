// "Bot spielen lassen": the play bot run on the level in the background, a few seeds, with a running
// bar, a cancel button and the bot's table when it is done. Opened by the editor window.
#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace editor {

class BotRunDialog : public QDialog {
    Q_OBJECT
public:
    BotRunDialog(const QString& bot, const QStringList& arguments, QWidget* parent = nullptr);
    ~BotRunDialog() override;
    QString Table() const;
    bool Running() const { return process_.state() != QProcess::NotRunning; }

private:
    void Finished(int status, QProcess::ExitStatus how);
    void Cancel();

    QProcess process_;
    QElapsedTimer clock_;
    QTimer tick_;
    QLabel* state_;
    QProgressBar* bar_;
    QPlainTextEdit* table_;
    QPushButton* button_;
};

} // namespace editor
