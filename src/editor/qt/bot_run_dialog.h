// "Bot spielen lassen": the play bot run on the level in the background, one seed after another, with
// a bar of the seeds played, a cancel button and the bot's table as it grows. Opened by the editor window.
#pragma once
#include <QDialog>
#include <QProcess>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace editor {

class BotRunDialog : public QDialog {
    Q_OBJECT
public:
    // `arguments` name the level and the data; the dialog adds the seeds 1..seeds, one run each.
    BotRunDialog(const QString& bot, const QStringList& arguments, int seeds, QWidget* parent = nullptr);
    ~BotRunDialog() override;
    QString Table() const;
    bool Running() const { return process_.state() != QProcess::NotRunning || (next_ <= seeds_ && !cancelled_); }

private:
    void StartNext();
    void Finished(int status, QProcess::ExitStatus how);
    void Done(const QString& state);
    void Cancel();

    QProcess process_;
    QString bot_;
    QStringList arguments_;
    int seeds_;
    int next_ = 1;
    bool cancelled_ = false;
    bool won_ = false;
    QLabel* state_;
    QProgressBar* bar_;
    QPlainTextEdit* table_;
    QPushButton* button_;
};

} // namespace editor
