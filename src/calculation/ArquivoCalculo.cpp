#include "ArquivoCalculo.h"

#include "GridRules.h"
#include "platform/AtomicWrite.h"
#include "platform/Codepage.h"
#include "platform/Numbers.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>

namespace calculation {

namespace {

constexpr int MaxPlateIndex = 1;
constexpr int MaxFluidIndex = 2;
constexpr int MaxTapIndex = 3;

bool Blank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool LineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Walks the items of a case file's text, one at a time.
class ItemReader
{
public:
    explicit ItemReader(const QString &caseText) : text(caseText) {}

    bool atEnd() const { return pos >= text.size(); }
    // An item longer than MaxItemLength was met.
    bool tooLong() const { return longItem; }

    // Skips blanks and line ends; true when an item may follow.
    bool skipToNextItem()
    {
        while (pos < text.size() && (Blank(text[pos]) || LineEnd(text[pos])))
            ++pos;
        return !atEnd();
    }

    // The next item, or nullopt at the end of the text.
    std::optional<QString> next()
    {
        while (pos < text.size() && Blank(text[pos]))
            ++pos;
        if (atEnd())
            return std::nullopt;
        QString item;
        if (text[pos] == u'"') {
            const qsizetype start = ++pos;
            qsizetype close = text.indexOf(u'"', start);
            if (close < 0)
                close = text.size();
            item = cut(start, close);
            pos = close < text.size() ? close + 1 : close;
            // Whatever stands between the closing quote and the separator is dropped.
            while (pos < text.size() && text[pos] != u',' && !LineEnd(text[pos]))
                ++pos;
        } else {
            const qsizetype start = pos;
            while (pos < text.size() && text[pos] != u',' && !LineEnd(text[pos]))
                ++pos;
            qsizetype end = pos;
            while (end > start && Blank(text[end - 1]))
                --end;
            item = cut(start, end);
        }
        skipSeparator();
        return item;
    }

private:
    QString cut(qsizetype start, qsizetype end)
    {
        if (end - start > MaxItemLength)
            longItem = true;
        return text.mid(start, std::min(end - start, MaxItemLength));
    }

    void skipSeparator()
    {
        if (atEnd())
            return;
        if (text[pos] == u',') {
            ++pos;
        } else if (text[pos] == u'\r') {
            ++pos;
            if (pos < text.size() && text[pos] == u'\n')
                ++pos;
        } else if (text[pos] == u'\n') {
            ++pos;
        }
    }

    const QString &text;
    qsizetype pos = 0;
    bool longItem = false;
};

// The whole number an item starts with, rounded half to even; nullopt beyond int.
std::optional<int> WholeNumber(const QString &item)
{
    const double value = platform::RoundHalfEven(platform::LeadingNumber(item));
    if (!(std::fabs(value) < 2147483647.0))
        return std::nullopt;
    return int(value);
}

// A text item; cut to what the reader takes, so a case written is a case that can be read.
QByteArray TextItem(const QString &text)
{
    QString safe = text;
    safe.replace(u'"', QStringLiteral("''"));
    return '"' + platform::ToCodepage1252(safe.left(MaxItemLength)) + '"';
}

CaseFileReading Refused()
{
    CaseFileReading reading;
    reading.stop = CaseFileReading::BeyondLimits;
    reading.error = {ErrorEndOfFile, QString::fromUtf8("Arquivo danificado ou grande demais")};
    return reading;
}

} // namespace

CaseFileReading ReadCase(const QByteArray &bytes)
{
    if (bytes.size() > MaxCaseBytes)
        return Refused();
    CaseFileReading reading;
    CaseFile &caseFile = reading.caseFile;
    const QString text = platform::FromCodepage1252(bytes);
    ItemReader items(text);

    // Header items in order; the first missing or invalid one ends the read.
    std::optional<FileError> error;
    auto item = [&]() -> std::optional<QString> {
        if (error)
            return std::nullopt;
        std::optional<QString> found = items.next();
        if (!found)
            error = {ErrorEndOfFile, QString::fromUtf8("Entrada após o final do arquivo")};
        return found;
    };
    auto readText = [&](QString &target) {
        if (const std::optional<QString> found = item()) {
            target = *found;
            ++reading.itemsRead;
        }
    };
    // A selector index, -1 (nothing selected) up to the selector's last entry; the fluid
    // index is the number of the item's first character alone.
    auto readIndex = [&](int &target, int last, bool firstCharacterOnly) {
        const std::optional<QString> found = item();
        if (!found)
            return;
        const std::optional<int> index = WholeNumber(firstCharacterOnly ? found->left(1) : *found);
        if (!index || *index < -1 || *index > last) {
            error = {ErrorInvalidValue, QString::fromUtf8("Valor de propriedade inválido")};
            return;
        }
        target = *index;
        ++reading.itemsRead;
    };
    readText(caseFile.date);
    readText(caseFile.serviceOrder);
    readText(caseFile.client);
    readIndex(caseFile.plate, MaxPlateIndex, false);
    readIndex(caseFile.fluid, MaxFluidIndex, true);
    readText(caseFile.fluidText);
    readIndex(caseFile.tap, MaxTapIndex, false);
    readText(caseFile.tag);
    if (items.tooLong())
        return Refused();
    if (error) {
        reading.stop = CaseFileReading::HeaderError;
        reading.error = *error;
        return reading;
    }

    // Field records: a failing step is skipped and the next one runs.
    while (items.skipToNextItem()) {
        if (int(caseFile.fields.size()) >= MaxFieldRecords)
            return Refused();
        const std::optional<int> field = WholeNumber(*items.next());
        const std::optional<QString> value = items.next();
        const std::optional<QString> unit = items.next();
        if (!field || !HasValueBox(*field))
            continue;
        FieldRecord record{*field, value, std::nullopt};
        if (unit && HasUnitList(*field))
            record.unit = WholeNumber(*unit);
        caseFile.fields.push_back(record);
    }
    if (items.tooLong())
        return Refused();
    return reading;
}

CaseFileReading ReadCaseFile(const QString &path)
{
    auto failed = [](const FileError &error) {
        CaseFileReading reading;
        reading.stop = CaseFileReading::HeaderError;
        reading.error = error;
        return reading;
    };
    // Only a regular file: a pipe or a device would block or never end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return failed(platform::FileErrorNumbered(ErrorFileAccess));
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return failed(platform::FileErrorOf(errno));
    // One byte more than is read tells a file beyond the limit.
    return ReadCase(file.read(MaxCaseBytes + 1));
}

QByteArray WriteCase(const CaseFile &caseFile)
{
    const QByteArray crlf("\r\n");
    QByteArray bytes;
    bytes += TextItem(caseFile.date) + crlf;
    bytes += TextItem(caseFile.serviceOrder) + crlf;
    bytes += TextItem(caseFile.client) + crlf;
    bytes += QByteArray::number(caseFile.plate) + crlf;
    // The fluid line: index, comma, blanks up to column 5, then the item text.
    bytes += (QByteArray::number(caseFile.fluid) + ',').leftJustified(4, ' ')
        + TextItem(caseFile.fluidText) + crlf;
    bytes += QByteArray::number(caseFile.tap) + crlf;
    bytes += TextItem(caseFile.tag) + crlf;
    for (const FieldRecord &record : caseFile.fields) {
        bytes += QByteArray::number(record.field) + ','
            + TextItem(record.text.value_or(QString())) + ','
            + QByteArray::number(record.unit.value_or(0)) + crlf;
    }
    return bytes;
}

std::optional<FileError> WriteCaseFile(const QString &path, const CaseFile &caseFile)
{
    return platform::WriteFileAtomically(path, WriteCase(caseFile));
}

} // namespace calculation
