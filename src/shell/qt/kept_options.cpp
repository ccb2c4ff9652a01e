/*
 * Moves three menu choices between MenuChecks and QSettings as plain texts: the two switches as
 * "true" or "false", the zoom as "auto" or a factor. Loading takes over a text only if it passes
 * its check, so a missing or strange entry leaves that field alone. Keeping builds the same texts
 * and writes just those that differ from what is stored.
 */
#include "shell/qt/kept_options.h"

#include <QSettings>
#include <QString>

namespace ek {
namespace {

const QString DirectSteeringKey = QStringLiteral("directSteering");
const QString ZoomKey = QStringLiteral("zoom");
const QString ZoomAutoText = QStringLiteral("auto");
const QString HeroOutlinesKey = QStringLiteral("heroOutlines");

QString ZoomText(uint8_t zoom) { return zoom == ZoomAuto ? ZoomAutoText : QString::number(zoom); }

} // namespace

void LoadKeptOptions(MenuChecks& checks)
{
    const QSettings s;
    const QString steering = s.value(DirectSteeringKey).toString();
    if (steering == QStringLiteral("true") || steering == QStringLiteral("false"))
        checks.directSteering = steering == QStringLiteral("true");
    const QString outlines = s.value(HeroOutlinesKey).toString();
    if (outlines == QStringLiteral("true") || outlines == QStringLiteral("false"))
        checks.heroOutlines = outlines == QStringLiteral("true");
    const QString zoom = s.value(ZoomKey).toString();
    bool number = false;
    // The range is tested on the int, before the cast to uint8_t, where 257 would turn into 1.
    const int factor = zoom.toInt(&number);
    if (zoom == ZoomAutoText)
        checks.zoom = ZoomAuto;
    else if (number && factor >= 1 && factor <= MaxZoom)
        checks.zoom = uint8_t(factor);
}

void KeepOptions(const MenuChecks& checks)
{
    QSettings s;
    const QString steering = checks.directSteering ? QStringLiteral("true") : QStringLiteral("false");
    // A missing key reads as an empty text and so differs from both words: the first call writes
    // it, a repeated one does not.
    if (s.value(DirectSteeringKey).toString() != steering)
        s.setValue(DirectSteeringKey, steering);
    const QString outlines = checks.heroOutlines ? QStringLiteral("true") : QStringLiteral("false");
    if (s.value(HeroOutlinesKey).toString() != outlines)
        s.setValue(HeroOutlinesKey, outlines);
    if (s.value(ZoomKey).toString() != ZoomText(checks.zoom))
        s.setValue(ZoomKey, ZoomText(checks.zoom));
}

} // namespace ek
