#include "frame/windows/MdiArrangement.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>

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

void ShowTopLeftCorner(QMdiSubWindow *child)
{
    QMdiArea *area = child->mdiArea();
    if (!area)
        return;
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
