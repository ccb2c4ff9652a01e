#include "shell/qt/file_filter.h"

#include <QStringList>

#include "shell/qt/qt_text.h"

namespace ek {
namespace {

// A description may already name its patterns in brackets; Qt reads the patterns from the last brackets,
// so the old ones go and the real pattern takes their place.
QString DescriptionWithoutPatterns(QString description)
{
    description = description.trimmed();
    if (description.endsWith(u')')) {
        const qsizetype open = description.lastIndexOf(u'(');
        if (open >= 0)
            description = description.left(open).trimmed();
    }
    return description;
}

QString QtPatterns(const QString& patterns)
{
    QStringList out;
    for (const QString& p : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString one = p.trimmed();
        if (one.isEmpty())
            continue;
        out << (one == u"*.*" ? QStringLiteral("*") : one);
    }
    if (out.isEmpty())
        out << QStringLiteral("*");
    return out.join(u' ');
}

} // namespace

QString QtFileFilter(std::string_view gameFilter)
{
    const QStringList parts = ToQString(gameFilter).split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = DescriptionWithoutPatterns(parts[i]);
        const QString patterns = QtPatterns(i + 1 < parts.size() ? parts[i + 1] : QString());
        if (description.isEmpty() && patterns == u"*" && i + 1 >= parts.size())
            continue; // a trailing "|" leaves nothing worth offering
        entries << (description.isEmpty() ? patterns : description) + QStringLiteral(" (") + patterns + u')';
    }
    return entries.join(QStringLiteral(";;"));
}

QString DefaultSuffix(std::string_view defaultExt)
{
    QString s = ToQString(defaultExt).trimmed();
    if (s.startsWith(u'*'))
        s.remove(0, 1);
    if (s.startsWith(u'.'))
        s.remove(0, 1);
    if (s.contains(u'*') || s.contains(u'.'))
        return QString();
    return s;
}

} // namespace ek
