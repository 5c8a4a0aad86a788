#pragma once
// Golden files: the output a test holds its own against, in tests/data, one file per case and
// kind of output, shared by every test that produces it. With QUIRASOL_UPDATE_GOLDEN set, each
// comparison first writes what it got to its golden file (whole, and only when it differs), so
// one run of the suite renews every golden file and `git diff` shows the change for review.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// The bytes of tests/data/<name>, renewed from actual first when the switch is set. A file
// that cannot be read or written fails the test and gives an empty array.
QByteArray GoldenBytes(const QString &name, const QByteArray &actual);

// A data sheet's lines kept as a golden file: UTF-8, each line ended by '\n'.
QStringList GoldenLines(const QString &name, const QStringList &actual);

} // namespace testsupport
