#include "frame/windows/MdiArrangement.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <algorithm>

QWidget *MdiFrame(QWidget *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        return sub;
    return window;
}

QMdiSubWindow *AddSubWindow(QMdiArea *area, QWidget *window, Qt::WindowFlags flags)
{
    auto *sub = new QMdiSubWindow(nullptr, flags);
    sub->setWidget(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Connected before the area's own handler, which maximises the child unless told not to.
    QObject::connect(sub, &QMdiSubWindow::aboutToActivate, area, [area, sub] {
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation,
                        !(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
    });
    area->addSubWindow(sub);
    return sub;
}

DocumentArea::DocumentArea(QWidget *parent)
    : QMdiArea(parent)
{
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::sliderReleased, this, [this] { SettleLater(); });
}

void DocumentArea::SettleLater()
{
    if (settlePending)
        return;
    settlePending = true;
    QTimer::singleShot(0, this, [this] {
        if (settlePending)
            Settle();
    });
}

void DocumentArea::Settle()
{
    settlePending = false;
    QScrollBar *across = horizontalScrollBar();
    QScrollBar *down = verticalScrollBar();
    if (across->isSliderDown() || down->isSliderDown())
        return; // once the user lets go of the bar
    // The place the view shows becomes the unscrolled one; no child moves.
    rebasing = true;
    for (QScrollBar *bar : {across, down}) {
        bar->setRange(qMin(bar->minimum(), 0), qMax(bar->maximum(), 0));
        bar->setValue(0);
    }
    rebasing = false;

    // The ranges over the view and the children, counted as Qt counts them from an unscrolled
    // view: a maximised child alone, else every child shown; a bar where some part of them
    // lies outside the view that the bars leave.
    const QMdiSubWindow *active = activeSubWindow();
    const QRect children =
        active && active->isMaximized() ? active->geometry() : viewport()->childrenRect();
    QSize view = maximumViewportSize();
    QSize bars(down->sizeHint().width(), across->sizeHint().height());
    if (style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this))
        bars += QSize(2 * frameWidth(), 2 * frameWidth());
    const auto outsideAcross = [&children](const QSize &size) {
        return children.left() < 0 || children.right() >= size.width();
    };
    const auto outsideDown = [&children](const QSize &size) {
        return children.top() < 0 || children.bottom() >= size.height();
    };
    bool acrossShown = outsideAcross(view);
    bool downShown = outsideDown(view);
    if (acrossShown && !downShown)
        downShown = outsideDown(view - QSize(0, bars.height()));
    if (downShown && !acrossShown)
        acrossShown = outsideAcross(view - QSize(bars.width(), 0));
    if (acrossShown)
        view.rheight() -= bars.height();
    if (downShown)
        view.rwidth() -= bars.width();
    const int left = isLeftToRight() ? children.left() : view.width() - 1 - children.right();
    across->setRange(qMin(0, left), qMax(0, left + children.width() - view.width()));
    across->setPageStep(children.width());
    across->setSingleStep(children.width() / 20);
    down->setRange(qMin(0, children.top()),
                   qMax(0, children.top() + children.height() - view.height()));
    down->setPageStep(children.height());
    down->setSingleStep(children.height() / 20);
}

void DocumentArea::scrollContentsBy(int dx, int dy)
{
    if (rebasing)
        return; // only the count of the view's place changes
    QMdiArea::scrollContentsBy(dx, dy);
    SettleLater();
}

bool DocumentArea::eventFilter(QObject *watched, QEvent *event)
{
    const bool taken = QMdiArea::eventFilter(watched, event);
    if (qobject_cast<QMdiSubWindow *>(watched)) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Close:
        case QEvent::WindowStateChange:
            SettleLater();
            break;
        default:
            break;
        }
    }
    return taken;
}

bool DocumentArea::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        SettleLater();
        break;
    default:
        break;
    }
    return QMdiArea::viewportEvent(event);
}

void SettleScrollRange(QMdiArea *area)
{
    if (auto *documentArea = dynamic_cast<DocumentArea *>(area))
        documentArea->Settle();
}

void ShowTopLeftCorner(QMdiSubWindow *child)
{
    QMdiArea *area = child->mdiArea();
    if (!area)
        return;
    SettleScrollRange(area);
    const QSize view = area->viewport()->size();
    const auto scroll = [](QScrollBar *bar, int start, int length) {
        if (start < 0 || start >= length)
            bar->setValue(bar->value() + start);
    };
    scroll(area->horizontalScrollBar(), child->x(), view.width());
    scroll(area->verticalScrollBar(), child->y(), view.height());
    if (child->x() < 0 || child->y() < 0)
        child->move(qMax(0, child->x()), qMax(0, child->y()));
}

void PlaceAtTopLeft(QMdiSubWindow *child)
{
    QMdiArea *area = child->mdiArea();
    if (!area)
        return;
    SettleScrollRange(area);
    QStyleOptionTitleBar options;
    options.initFrom(child);
    const int step = child->style()->pixelMetric(QStyle::PM_TitleBarHeight, &options, child);
    const QSize view = area->viewport()->size();
    const QList<QMdiSubWindow *> others = area->subWindowList();
    const auto taken = [&](const QPoint &corner) {
        return std::any_of(others.begin(), others.end(), [&](const QMdiSubWindow *other) {
            return other != child && other->isVisible() && other->pos() == corner;
        });
    };
    QPoint corner(0, 0);
    while (taken(corner) && corner.x() + step + child->width() / 2 < view.width()
           && corner.y() + 2 * step < view.height())
        corner += QPoint(step, step);
    child->move(taken(corner) ? QPoint(0, 0) : corner);
}

void PlaceBeside(QMdiSubWindow *child, const QWidget *other)
{
    QMdiArea *area = child->mdiArea();
    if (!area)
        return;
    SettleScrollRange(area);
    const QSize view = area->viewport()->size();
    const int x = qMin(other->geometry().right() + 1, view.width() - child->width());
    const int y = qMin(other->y(), view.height() - child->height());
    child->move(qMax(0, x), qMax(0, y));
}

void ShowInDocumentArea(QWidget *widget)
{
    QMdiSubWindow *child = nullptr;
    for (QWidget *w = widget; w && !child; w = w->parentWidget())
        child = qobject_cast<QMdiSubWindow *>(w);
    QMdiArea *area = child ? child->mdiArea() : nullptr;
    if (!area || !widget->isVisible())
        return;
    SettleScrollRange(area);
    const QRect place(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    const QSize view = area->viewport()->size();
    // The least scroll that brings [start, end) into [0, length), its start first.
    const auto scroll = [](QScrollBar *bar, int start, int end, int length) {
        const int by = start < 0 ? start : end > length ? qMin(end - length, start) : 0;
        if (by != 0)
            bar->setValue(bar->value() + by);
    };
    scroll(area->horizontalScrollBar(), place.left(), place.right() + 1, view.width());
    scroll(area->verticalScrollBar(), place.top(), place.bottom() + 1, view.height());
}

void BusyWindow::Begin(QWidget *target)
{
    window = target;
    QWidget *focused = target->window()->focusWidget();
    control = focused && (focused == target || target->isAncestorOf(focused)) ? focused : nullptr;
    target->setEnabled(false);
    if (QWidget *frame = MdiFrame(target); control && frame != target)
        frame->setFocus(Qt::OtherFocusReason);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void BusyWindow::End()
{
    if (window) {
        window->setEnabled(true);
        const QWidget *focused = window->window()->focusWidget();
        if (control && window->isAncestorOf(control) && (!focused || focused == MdiFrame(window)))
            control->setFocus(Qt::OtherFocusReason);
    }
    window = nullptr;
    control = nullptr;
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void ArrangeMinimizedChildren(QMdiArea *area)
{
    if (!area)
        return;
    const int width = area->viewport()->width();
    int x = 0;
    int base = area->viewport()->height();
    const QList<QMdiSubWindow *> children = area->subWindowList();
    for (QMdiSubWindow *sub : children) {
        if (!sub->isVisible() || !sub->isMinimized())
            continue;
        if (x > 0 && x + sub->width() > width) {
            x = 0;
            base -= sub->height();
        }
        sub->move(x, base - sub->height());
        x += sub->width();
    }
}

bool IsMenuShortcut(const QMenuBar *menuBar, const QKeyEvent *key)
{
    if (!menuBar)
        return false;
    const QKeySequence sequence(key->keyCombination());
    const QList<QAction *> actions = menuBar->findChildren<QAction *>();
    for (const QAction *action : actions)
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == sequence)
            return true;
    return false;
}

bool MenuBeforeTextBox(const QMenuBar *menuBar, QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride || !qobject_cast<QLineEdit *>(watched)
        || !IsMenuShortcut(menuBar, static_cast<QKeyEvent *>(event)))
        return false;
    event->ignore();
    return true;
}
