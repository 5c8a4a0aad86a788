#include "frame/windows/MainWindowPlacement.h"

#include "frame/FrameRules.h"
#include "frame/modRegistro.h"
#include "platform/Twips.h"
#include "platform/widgets/FramePlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

using frame::GetConfig;
using frame::SaveConfig;
using platform::Twips;

namespace {

const QString MenuSection = QStringLiteral("Config\\Menu");

std::optional<int> Stored(const char *key)
{
    return frame::PlacementValue(GetConfig(MenuSection, QString::fromLatin1(key)));
}

void Store(const char *key, int pixels)
{
    SaveConfig(MenuSection, QString::fromLatin1(key), QString::number(Twips(pixels)));
}

// The screens' available areas, the primary screen's first.
QList<QRect> AvailableAreas()
{
    QList<QRect> areas;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    }
    return areas;
}

} // namespace

void RestorePlacement(QWidget *window)
{
    const frame::StoredPlacement stored{.left = Stored("MainLeft"),
                                        .top = Stored("MainTop"),
                                        .width = Stored("MainWidth"),
                                        .height = Stored("MainHeight")};
    const frame::WindowPlacement shown = frame::FitPlacement(
        frame::RequestedPlacement(stored, window->pos(), window->size()),
        platform::ExpectedFrameMargins(window), AvailableAreas());
    // The size the layout would give it on showing, given now: a size changed between
    // showing and framing would pin the client area where the frame was meant to be.
    window->resize(shown.size.expandedTo(window->minimumSizeHint()));
    if (shown.place) {
        const QPoint place = *shown.place;
        platform::PlaceFrame(window, [place](const QSize &) { return place; });
    } else {
        platform::FollowNormalPlace(window); // for the place stored at the end
    }
    // Whether the frame fits the screen whole, only its margins tell.
    platform::WhenFramed(window, [window](const QMargins &margins) {
        const QSize fits =
            frame::FitPlacement({window->pos(), window->size()}, margins, AvailableAreas()).size;
        if (fits != window->size())
            window->resize(fits);
    });
    if (const auto state = Stored("MainWindowsState")) {
        if (*state == 2)
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
        else if (*state == 1)
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
    }
}

void StorePlacement(QWidget *window)
{
    // A maximised window (also one minimised from there) knows its normal size only as its
    // normal geometry (client area), read before the state changes; the place of its frame in
    // the normal state is followed while it is shown so. A window manager may restore the
    // normal size and frame later than the events run here.
    const Qt::WindowStates state = window->windowState();
    const bool maximised = (state & Qt::WindowMaximized) && !(state & Qt::WindowMinimized);
    const QRect normalGeometry = window->normalGeometry();
    const std::optional<QPoint> normalPlace = platform::NormalFramePlace(window);
    if (state & (Qt::WindowMaximized | Qt::WindowMinimized))
        window->setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    SaveConfig(MenuSection, QStringLiteral("MainWindowsState"),
               maximised ? QStringLiteral("2") : QStringLiteral("0"));
    QApplication::processEvents();
    const QRect normal = frame::PlacementToStore(state, QRect(window->pos(), window->size()),
                                                 normalGeometry, normalPlace);
    Store("MainLeft", normal.x());
    Store("MainTop", normal.y());
    Store("MainWidth", normal.width());
    Store("MainHeight", normal.height());
}
