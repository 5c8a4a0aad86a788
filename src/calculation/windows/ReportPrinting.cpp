#include "ReportPrinting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace calculation {

QFont PrintFont(PrintedLine::Font kind)
{
    if (kind == PrintedLine::Title) {
        QFont font(QStringLiteral("Arial Black"));
        font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("Arial"),
                          QStringLiteral("Liberation Sans")});
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(28);
        font.setBold(true);
        return font;
    }
    QFont font(QStringLiteral("Courier New"));
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(10);
    font.setBold(false);
    return font;
}

QString PrintLines(QPrinter &printer, const QList<PrintedLine> &lines)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("Não foi possível iniciar a impressão.");
    const qreal pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    bool ok = true;
    qreal y = 0;
    // The top of the next line of the given height, on a new page when it would not fit.
    auto newPageIfFull = [&](qreal height) {
        if (y > 0 && y + height > pageHeight) {
            ok = printer.newPage() && ok;
            y = 0;
        }
    };
    for (const PrintedLine &line : lines) {
        painter.setFont(PrintFont(line.font));
        const QFontMetricsF metrics(painter.font(), painter.device());
        const qreal cellWidth = metrics.averageCharWidth();
        const qreal height = metrics.lineSpacing();
        newPageIfFull(height);
        qreal x = 0;
        for (const PrintedLine::Piece &piece : line.pieces) {
            const qreal columnX = (piece.column - 1) * cellWidth;
            // A column already passed continues on the next line, as a tab stop does.
            if (x > columnX) {
                y += height;
                newPageIfFull(height);
            }
            painter.drawText(QPointF(columnX, y + metrics.ascent()), piece.text);
            x = columnX + metrics.horizontalAdvance(piece.text);
        }
        y += height;
    }
    if (!painter.end() || !ok)
        return QStringLiteral("A impressão não pôde ser concluída.");
    return {};
}

} // namespace calculation
