#include "ReportSheet.h"

#include "platform/Codepage.h"
#include "platform/Numbers.h"

namespace calculation {

namespace {

constexpr int LineWidth = 78;
constexpr int LabelColumn = 9;
constexpr int TextColumn = 29;

// The label without its first character (the leading blank), a blank and the text.
QString HeaderLine(const QString &label, const QString &text)
{
    return label.mid(1) + QLatin1Char(' ') + text;
}

PrintedLine EmptyLine(PrintedLine::Font font)
{
    return {font, {}};
}

PrintedLine At(int column, const QString &text)
{
    return {PrintedLine::Text, {{column, text}}};
}

} // namespace

ReportHeader ReportLabels()
{
    return {QStringLiteral(" Hora - data......:"), {},
            QStringLiteral(" Ordem de serviço.:"), {},
            QStringLiteral(" Cliente..........:"), {}};
}

QString DateTimeText(const QDateTime &moment)
{
    const QLocale local = platform::ProgramLocale();
    return local.toString(moment.time(), QLocale::ShortFormat) + QStringLiteral(" - ")
           + local.toString(moment.date(), QLocale::LongFormat);
}

QString ColumnHeader()
{
    const QString description = QStringLiteral("Descrição");
    const QString value = QStringLiteral("Valor");
    const QString scale = QStringLiteral("Escala");
    QString header = QLatin1Char(' ') + description
                     + QString(35 - description.size(), QLatin1Char(' ')) + value;
    header += QString(79 - header.size() - scale.size(), QLatin1Char(' ')) + scale;
    return header;
}

QStringList ExportedLines(const ReportHeader &header, const QStringList &items)
{
    const QString rule(33, QLatin1Char('='));
    QStringList lines;
    lines << rule + QStringLiteral(" Data Sheet ") + rule << QString()
          << HeaderLine(header.dateLabel, header.date) << QString()
          << HeaderLine(header.serviceOrderLabel, header.serviceOrder)
          << HeaderLine(header.clientLabel, header.client);
    for (const QString &item : items)
        lines << item.mid(1);
    lines << QString(LineWidth, QLatin1Char('='));
    return lines;
}

QByteArray ExportedBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += platform::ToCodepage1252(line) + "\r\n";
    return bytes;
}

QString ExportFileName(const QString &client)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name = client;
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c))
            c = QLatin1Char('_');
    }
    if (!name.isEmpty() && name.count(QLatin1Char('.')) == name.size())
        name.fill(QLatin1Char('_'));
    // The longest name that fits with the extension the dialog adds, cut at a character's end.
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < name.size();) {
        const char32_t c = name.at(i).unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < name.size()
                          && name.at(i + 1).isLowSurrogate();
        bytes += pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (bytes > MaxExportNameBytes) {
            name.truncate(i);
            break;
        }
        i += pair ? 2 : 1;
    }
    return name;
}

QList<PrintedLine> PrintLayout(const ReportHeader &header, const QString &columnHeader,
                               const QStringList &items)
{
    QList<PrintedLine> lines;
    lines << EmptyLine(PrintedLine::Title) << EmptyLine(PrintedLine::Title)
          << PrintedLine{PrintedLine::Title, {{15, QStringLiteral("Data Sheet")}}}
          << EmptyLine(PrintedLine::Title);
    lines << At(LabelColumn, header.date) << EmptyLine(PrintedLine::Text);
    lines << PrintedLine{PrintedLine::Text,
                         {{LabelColumn, header.serviceOrderLabel},
                          {TextColumn, header.serviceOrder}}};
    lines << PrintedLine{PrintedLine::Text,
                         {{LabelColumn, header.clientLabel}, {TextColumn, header.client}}};
    lines << EmptyLine(PrintedLine::Text) << EmptyLine(PrintedLine::Text);
    lines << At(LabelColumn, columnHeader);
    for (const QString &item : items)
        lines << At(LabelColumn, item);
    return lines;
}

} // namespace calculation
