// VolumeDialog, "Lautstärke": one slider for the effects and one for the music, 0 to 100 %, each move
// heard at once through the callback. Made by QtPlatform::RunVolumeDialog for ChooseVolumes.
#pragma once
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <functional>

#include "audio/volumes.h"

namespace ek {

class VolumeDialog : public QDialog {
    Q_OBJECT
public:
    VolumeDialog(const Volumes& start, std::function<void(const Volumes&)> hear, QWidget* parent);
    const Volumes& Chosen() const { return volumes_; }
    QSlider* Slider(VolumeChannel c) const { return c == VolumeChannel::Effects ? effects_ : music_; }

private:
    QSlider* AddRow(QGridLayout* grid, int row, const QString& caption, VolumeChannel c);
    void Take(VolumeChannel c, int value);

    Volumes volumes_;
    std::function<void(const Volumes&)> hear_;
    QSlider* effects_ = nullptr;
    QSlider* music_ = nullptr;
    QLabel* labels_[2] = {};
};

} // namespace ek
