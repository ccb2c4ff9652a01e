/*
 * Edits its own copy of the volumes and passes the whole copy to the callback after every slider
 * change. AddRow builds a row and connects its slider to Take, which updates the copy, the percent
 * label and then the sound.
 */
#include "shell/qt/volume_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/qt/dialog_parts.h"

namespace ek {

VolumeDialog::VolumeDialog(const Volumes& start, std::function<void(const Volumes&)> hear, QWidget* parent)
    : QDialog(parent), volumes_(start), hear_(std::move(hear))
{
    setObjectName(QStringLiteral("VolumeDialog"));
    setWindowTitle(QStringLiteral("Lautstärke"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(DialogFont());
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    effects_ = AddRow(grid, 0, QStringLiteral("Soundeffekte:"), VolumeChannel::Effects);
    music_ = AddRow(grid, 1, QStringLiteral("Musik:"), VolumeChannel::Music);
    layout->addLayout(grid);
    auto* note = MakeLabel(this, QStringLiteral("Ein- und ausgeschaltet werden beide im Menü Optionen."), 0, 0);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Rejecting restores nothing here: Chosen() still holds the moved values, so the caller must
    // go by the dialog's result, and undo what was heard if it needs to.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QSlider* VolumeDialog::AddRow(QGridLayout* grid, int row, const QString& caption, VolumeChannel c)
{
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(c == VolumeChannel::Effects ? QStringLiteral("effectsSlider")
                                                      : QStringLiteral("musicSlider"));
    slider->setRange(0, FullVolume);
    slider->setPageStep(10);
    slider->setMinimumWidth(200);
    // Set before valueChanged is connected, so opening the dialog does not call the callback.
    slider->setValue(VolumeOf(volumes_, c));
    auto* value = new QLabel(QStringLiteral("%1 %").arg(VolumeOf(volumes_, c)), this);
    value->setMinimumWidth(40);
    // Take finds the label by channel number, so it must be stored before the slider can report a
    // change.
    labels_[int(c)] = value;
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(value, row, 2);
    // valueChanged, not sliderReleased: the player hears each step while dragging.
    connect(slider, &QSlider::valueChanged, this, [this, c](int v) { Take(c, v); });
    return slider;
}

void VolumeDialog::Take(VolumeChannel c, int value)
{
    // VolumeOf gives a reference into the copy. The slider's range of 0 to FullVolume keeps the
    // value within a byte.
    VolumeOf(volumes_, c) = uint8_t(value);
    labels_[int(c)]->setText(QStringLiteral("%1 %").arg(value));
    // The callback may be empty; the dialog then works silently.
    if (hear_)
        hear_(volumes_);
}

} // namespace ek
