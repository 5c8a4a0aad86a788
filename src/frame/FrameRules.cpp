#include "frame/FrameRules.h"

#include "platform/Numbers.h"
#include "platform/Twips.h"

#include <QDir>

namespace frame {

QString CommandLine(const QStringList &arguments)
{
    QStringList parts;
    for (const QString &argument : arguments) {
        if (argument.isEmpty() || argument.contains(QLatin1Char(' ')))
            parts << QLatin1Char('"') + argument + QLatin1Char('"');
        else
            parts << argument;
    }
    return parts.join(QLatin1Char(' '));
}

QString CaseFileOfCommandLine(const QString &line)
{
    // An absolute path may itself start with "/A" or "/C" ("/Casos/bomba.qzv"): a switch is
    // one only when a blank or the end of the line follows it.
    const bool hasSwitch =
        line.startsWith(QStringLiteral("/A")) || line.startsWith(QStringLiteral("/C"));
    if (hasSwitch && (line.size() == 2 || line.at(2) == QLatin1Char(' ')))
        return line.mid(3);
    return line;
}

QString UnquotedPath(const QString &path)
{
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"'))
        && path.endsWith(QLatin1Char('"')))
        return path.mid(1, path.size() - 2);
    return path;
}

QString MakePathAbsolute(const QString &line, const QString &workingFolder)
{
    const QString named = CaseFileOfCommandLine(line);
    const QString path = UnquotedPath(named);
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return line;
    const QString absolute = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(path));
    const QString replacement = path.size() == named.size()
        ? absolute
        : QLatin1Char('"') + absolute + QLatin1Char('"');
    return line.left(line.size() - named.size()) + replacement;
}

QString ComandoDDE(const QString &line)
{
    return QStringLiteral("/P ") + line;
}

ReceivedCommand ParseCommand(const QString &command)
{
    ReceivedCommand received;
    received.file = command;
    if (command.startsWith(QStringLiteral("/P"))) {
        // The second start's whole command line: its switch goes as on a first start.
        received.file = CaseFileOfCommandLine(command.mid(3));
        received.restoreState = true;
    }
    return received;
}

Qt::WindowStates RestoredState(Qt::WindowStates state, int lastState)
{
    state &= ~Qt::WindowMinimized;
    if (lastState == 2)
        return state | Qt::WindowMaximized;
    return state & ~Qt::WindowMaximized;
}

StartupChoice DecideStartup(const QString &dicasIniciar, const QString &file)
{
    StartupChoice choice;
    if (dicasIniciar == QStringLiteral("0") || !file.isEmpty()) {
        choice.openCase = true;
        choice.named = !file.isEmpty();
    }
    return choice;
}

std::optional<int> PlacementValue(const QString &text)
{
    const double value = platform::RoundHalfEven(platform::LeadingNumber(text));
    if (!(value > 0) || value > 1e9)
        return std::nullopt;
    return static_cast<int>(value);
}

namespace {

// Far beyond any screen, and near enough to zero that a place plus a size cannot overflow.
constexpr int FarAway = 1 << 24;

QSize CutToArea(const QSize &size, const QRect &area, const QMargins &frame)
{
    return size.boundedTo(area.size().shrunkBy(frame).expandedTo(QSize(1, 1)));
}

// The title bar on the area and at least a usable part of the window.
bool Reachable(const QRect &outer, const QRect &area)
{
    const QRect seen = outer.intersected(area);
    return outer.top() >= area.top() && seen.width() >= qMin(outer.width(), UsablePart)
           && seen.height() >= qMin(outer.height(), UsablePart);
}

// The area the frame covers most of; the primary screen's when it covers none.
QRect AreaOf(const QRect &outer, const QList<QRect> &areas)
{
    QRect best = areas.constFirst();
    qint64 covered = 0;
    for (const QRect &area : areas) {
        const QRect seen = outer.intersected(area);
        const qint64 part = qint64(seen.width()) * seen.height();
        if (part > covered) {
            covered = part;
            best = area;
        }
    }
    return best;
}

} // namespace

WindowPlacement FitPlacement(WindowPlacement stored, const QMargins &frame,
                             const QList<QRect> &areas)
{
    if (areas.isEmpty())
        return stored;
    stored.size = stored.size.boundedTo(QSize(FarAway, FarAway));
    QRect area = areas.constFirst();
    if (stored.place) {
        const QPoint place(qBound(-FarAway, stored.place->x(), FarAway),
                           qBound(-FarAway, stored.place->y(), FarAway));
        area = AreaOf(QRect(place, stored.size.grownBy(frame)), areas);
        stored.size = CutToArea(stored.size, area, frame);
        if (Reachable(QRect(place, stored.size.grownBy(frame)), area))
            return stored;
        stored.place.reset();
        area = areas.constFirst();
    }
    stored.size = CutToArea(stored.size, area, frame);
    return stored;
}

WindowPlacement RequestedPlacement(const StoredPlacement &stored, QPoint place, QSize size)
{
    using platform::Pixels;
    WindowPlacement requested{std::nullopt, size};
    if (stored.width)
        requested.size.setWidth(Pixels(*stored.width));
    if (stored.height)
        requested.size.setHeight(Pixels(*stored.height));
    if (stored.left || stored.top)
        requested.place = QPoint(stored.left ? Pixels(*stored.left) : place.x(),
                                 stored.top ? Pixels(*stored.top) : place.y());
    return requested;
}

QRect PlacementToStore(Qt::WindowStates state, QRect shown, QRect normalGeometry,
                       std::optional<QPoint> normalPlace)
{
    if ((state & Qt::WindowMaximized) && normalGeometry.isValid())
        shown.setSize(normalGeometry.size());
    if ((state & (Qt::WindowMaximized | Qt::WindowMinimized)) && normalPlace)
        shown.moveTopLeft(*normalPlace);
    return shown;
}

Bands DesignBands()
{
    return {{3000, 7695, 540}, {4215, 135, 540}};
}

Bands AjustaBandas(Bands bands, bool captionsShown, int standardWidth, int standardHeight,
                   int calculationWidth)
{
    if (captionsShown) {
        bands.standard.minWidth = standardWidth;
        bands.calculation.minWidth = calculationWidth;
    } else {
        bands.standard.minWidth = 1600;
        bands.standard.width = 1600;
        bands.calculation.minWidth = 1500;
        bands.calculation.width = 1500;
    }
    bands.standard.minHeight = standardHeight;
    bands.calculation.minHeight = bands.standard.minHeight;
    return bands;
}

QList<QRect> ArrangeBands(const QList<QSize> &bands, int width, int gap)
{
    QList<QRect> places;
    qsizetype rowStart = 0;
    int top = 0;
    int rowHeight = 0;
    int next = 0; // where the next band of the row starts
    const auto endRow = [&] {
        if (places.size() > rowStart)
            places.last().setRight(width - 1);
        for (qsizetype i = rowStart; i < places.size(); ++i)
            places[i].setHeight(rowHeight);
    };
    for (const QSize &band : bands) {
        if (next > 0 && next + band.width() > width) {
            endRow();
            rowStart = places.size();
            top += rowHeight + gap;
            rowHeight = 0;
            next = 0;
        }
        places.append(QRect(QPoint(next, top), band));
        rowHeight = qMax(rowHeight, band.height());
        next += band.width() + gap;
    }
    endRow();
    return places;
}

QString ServerName(const QString &title, const QString &runtimeFolder)
{
    if (runtimeFolder.isEmpty())
        return {};
    QString name = title + QStringLiteral("|Menu");
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QDir(runtimeFolder).filePath(name);
}

} // namespace frame
