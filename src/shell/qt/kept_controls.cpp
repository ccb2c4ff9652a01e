/*
 * Stores the key map and the volumes as single entries in the default QSettings, one per player or
 * pad and action. Loading changes only what it can read as a number in range, so the caller passes
 * in maps and volumes already filled with defaults. Loading and saving build their entry names
 * with the same helpers and must keep doing so.
 */
#include "shell/qt/kept_controls.h"

#include <QSettings>
#include <QString>

namespace ek {
namespace {

QString KeyEntry(int player, PlayerAction a)
{
    const std::string_view name = ActionName(a);
    // Players count from 1 in the file: player 1 with an action named "sword" gives
    // "keys/player2/sword". The length is passed because a string_view need not end in a null
    // character.
    return QStringLiteral("keys/player%1/").arg(player + 1) + QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString ButtonEntry(int pad, PlayerAction a)
{
    const std::string_view name = ActionName(a);
    return QStringLiteral("pads/pad%1/").arg(pad + 1) + QString::fromLatin1(name.data(), qsizetype(name.size()));
}

const QString EffectsEntry = QStringLiteral("volume/effects");
const QString MusicEntry = QStringLiteral("volume/music");

// A whole number from low to high, written as the game writes it; anything else is not read.
bool ReadNumber(const QSettings& s, const QString& entry, int low, int high, int& out)
{
    bool number = false;
    const int v = s.value(entry).toString().trimmed().toInt(&number);
    // A missing entry reads as an empty text, fails the conversion and leaves out untouched.
    if (!number || v < low || v > high)
        return false;
    out = v;
    return true;
}

void Write(QSettings& s, const QString& entry, int value)
{
    // An equal value is not set again, so unchanged controls cause no write; a missing entry
    // differs from any number and is written.
    if (s.value(entry).toString() != QString::number(value))
        s.setValue(entry, QString::number(value));
}

} // namespace

void LoadKeptControls(KeyMap& keys, Volumes& volumes)
{
    const QSettings s;
    int v = 0;
    for (int p = 0; p < 2; ++p)
        for (int a = 0; a < ActionCount; ++a)
            if (ReadNumber(s, KeyEntry(p, PlayerAction(a)), 1, 254, v))
                keys.keys[p][a] = uint8_t(v);
    for (int pad = 0; pad < MappedPads; ++pad)
        for (int i = 0; i < PadActionCount; ++i)
            if (ReadNumber(s, ButtonEntry(pad, PadActions[i]), 0, PadButtonCount - 1, v))
                keys.padButtons[pad][i] = uint8_t(v);
    if (ReadNumber(s, EffectsEntry, 0, FullVolume, v))
        volumes.effects = uint8_t(v);
    if (ReadNumber(s, MusicEntry, 0, FullVolume, v))
        volumes.music = uint8_t(v);
}

void KeepControls(const KeyMap& keys, const Volumes& volumes)
{
    // Changes still pending are written out at the latest when s is destroyed at the end of the
    // function.
    QSettings s;
    for (int p = 0; p < 2; ++p)
        for (int a = 0; a < ActionCount; ++a)
            Write(s, KeyEntry(p, PlayerAction(a)), keys.keys[p][a]);
    for (int pad = 0; pad < MappedPads; ++pad)
        for (int i = 0; i < PadActionCount; ++i)
            Write(s, ButtonEntry(pad, PadActions[i]), keys.padButtons[pad][i]);
    Write(s, EffectsEntry, volumes.effects);
    Write(s, MusicEntry, volumes.music);
}

} // namespace ek
