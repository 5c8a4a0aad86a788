#include "Golden.h"

#include <QFile>
#include <QSaveFile>
#include <gtest/gtest.h>

namespace testsupport {

QByteArray GoldenBytes(const QString &name, const QByteArray &actual)
{
    const QString path = QStringLiteral(QUIRASOL_TEST_DATA "/") + name;
    QFile in(path);
    const bool read = in.open(QIODevice::ReadOnly);
    const QByteArray stored = read ? in.readAll() : QByteArray();
    if (!qEnvironmentVariableIsSet("QUIRASOL_UPDATE_GOLDEN") || (read && stored == actual)) {
        EXPECT_TRUE(read) << path.toStdString();
        return stored;
    }
    // Replaced whole: other tests of the same run may read the file meanwhile.
    QSaveFile out(path);
    const bool written = out.open(QIODevice::WriteOnly) && out.write(actual) == actual.size()
                         && out.commit();
    EXPECT_TRUE(written) << path.toStdString();
    return written ? actual : stored;
}

QStringList GoldenLines(const QString &name, const QStringList &actual)
{
    QByteArray bytes;
    for (const QString &line : actual)
        bytes += line.toUtf8() + '\n';
    QStringList lines = QString::fromUtf8(GoldenBytes(name, bytes)).split(QLatin1Char('\n'));
    lines.removeLast(); // after the last line's end
    return lines;
}

} // namespace testsupport
