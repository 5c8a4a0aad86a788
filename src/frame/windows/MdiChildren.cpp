#include "frame/windows/MdiChildren.h"

#include "frame/windows/ChildWindow.h"
#include "frame/windows/MdiArrangement.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {

const char *const WindowListProperty = "quirasolListaJanelas";
// Set on a minimised child that was maximised before: it comes back maximised.
const char *const MaximisedBeforeProperty = "quirasolMaximizadaAntes";

ChildWindow *ChildOf(const QMdiSubWindow *sub)
{
    return sub ? dynamic_cast<ChildWindow *>(sub->widget()) : nullptr;
}

} // namespace

MdiChildren::MdiChildren(QMainWindow *mainWindow, QMdiArea *documentArea)
    : frame(mainWindow), area(documentArea)
{
    connect(area, &QMdiArea::subWindowActivated, this, [this] { childActivated(); });
    // Every child, however it was added, is watched for hiding and closing.
    area->viewport()->installEventFilter(this);
}

QMdiSubWindow *MdiChildren::add(QWidget *child)
{
    QMdiSubWindow *sub = AddSubWindow(area, child);
    sub->setWindowIcon(child->windowIcon()); // its own (a case's), else the program's
    return sub;
}

void MdiChildren::activate(QMdiSubWindow *child)
{
    child->show();
    area->setActiveSubWindow(child);
    if (area->activeSubWindow() != child)
        activateWhenEnabled = child;
    ShowTopLeftCorner(child);
}

QWidget *MdiChildren::activeForm() const
{
    QMdiSubWindow *sub = area->currentSubWindow();
    return sub && !sub->isHidden() ? sub->widget() : nullptr;
}

void MdiChildren::enabled()
{
    // A child activated while the frame was busy could not become active then.
    if (QMdiSubWindow *pending = activateWhenEnabled; pending && !pending->isHidden()) {
        area->setActiveSubWindow(pending);
        ShowTopLeftCorner(pending);
    }
    activateWhenEnabled = nullptr;
    resumeActivation();
}

void MdiChildren::setViewCheck(const QString &name, bool checked)
{
    // Every child's entry, not only the active one's: each window's ticks show the bars as
    // they are, whichever window's menu toggled them.
    const QList<QMdiSubWindow *> children = area->subWindowList();
    for (QMdiSubWindow *sub : children) {
        if (ChildWindow *child = ChildOf(sub))
            child->SetViewCheck(name, checked);
    }
}

bool MdiChildren::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == area->viewport()) {
        // A sub-window the area makes is announced while it is still being constructed:
        // watch every child, and tell the sub-windows apart when they hide.
        if (event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
    } else if (event->type() == QEvent::WindowStateChange) {
        auto *child = qobject_cast<QMdiSubWindow *>(watched);
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        if (child && child->isMinimized() && !(before & Qt::WindowMinimized))
            child->setProperty(MaximisedBeforeProperty, bool(before & Qt::WindowMaximized));
    } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
        // A minimised frame hides its children spontaneously; those stay as they are.
        if (auto *child = qobject_cast<QMdiSubWindow *>(watched))
            childHidden(child);
    }
    return QObject::eventFilter(watched, event);
}

void MdiChildren::childActivated()
{
    QMdiSubWindow *current = area->currentSubWindow();
    if (current && current->isHidden())
        current = nullptr;
    if (current == activeChild)
        return;
    if (ChildWindow *previous = ChildOf(activeChild))
        previous->Form_Deactivate();
    activeChild = current;
    showChildMenus();
    if (ChildWindow *child = ChildOf(current))
        child->Form_Activate();
}

void MdiChildren::childHidden(QMdiSubWindow *child)
{
    // A hidden or closing child's menus leave the frame's menu bar at once: the window may be
    // deleted soon, and a command of its own may be what hides it.
    if (child == activeChild) {
        activeChild = nullptr;
        if (ChildWindow *window = ChildOf(child))
            window->Form_Deactivate();
        showChildMenus();
    }
    // Nor does it stay the area's active child: shown again, it would not be activated anew.
    if (area->activeSubWindow() == child)
        area->setActiveSubWindow(nullptr);
    // Once the area is done with it, the next child becomes active: Qt's own hand-on stops at
    // a hidden report window and leaves no child active.
    if (!resumePending) {
        resumePending = true;
        QTimer::singleShot(0, this, [this] { resumeActivation(); });
    }
}

void MdiChildren::resumeActivation()
{
    resumePending = false;
    if (closing || !frame->isEnabled())
        return; // a busy frame does this when it is enabled again
    QMdiSubWindow *active = area->activeSubWindow();
    if (!active || active->isHidden()) {
        const QList<QMdiSubWindow *> recent =
            area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = recent.crbegin(); it != recent.crend(); ++it) {
            if (!(*it)->isHidden()) {
                area->setActiveSubWindow(*it);
                break;
            }
        }
    }
    childActivated();
}

void MdiChildren::showChildMenus()
{
    QList<QAction *> menus = frameMenus;
    if (ChildWindow *child = ChildOf(activeChild)) {
        if (QMenuBar *own = child->OwnMenuBar()) {
            menus = own->actions();
            for (QAction *entry : menus) {
                QMenu *menu = entry->menu();
                if (menu && (menu->objectName() == QStringLiteral("mnuJanela")
                             || entry->text() == QStringLiteral("&Janela")))
                    listWindowsIn(menu);
            }
        }
    }
    QMenuBar *bar = frame->menuBar();
    if (bar->actions() == menus)
        return;
    const QList<QAction *> current = bar->actions();
    for (QAction *entry : current)
        bar->removeAction(entry);
    bar->addActions(menus);
}

void MdiChildren::listWindowsIn(QMenu *menu)
{
    if (menu->property(WindowListProperty).toBool())
        return;
    menu->setProperty(WindowListProperty, true);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        const QList<QAction *> old = menu->actions();
        for (QAction *entry : old) {
            if (entry->property(WindowListProperty).toBool()) {
                menu->removeAction(entry);
                entry->deleteLater();
            }
        }
        const QList<QMdiSubWindow *> children = area->subWindowList();
        int n = 0;
        for (QMdiSubWindow *sub : children) {
            if (!sub->isVisible())
                continue;
            if (n == 0)
                menu->addSeparator()->setProperty(WindowListProperty, true);
            QAction *item =
                menu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(sub->windowTitle()));
            item->setProperty(WindowListProperty, true);
            item->setCheckable(true);
            item->setChecked(sub == area->currentSubWindow());
            QPointer<QMdiSubWindow> target(sub);
            connect(item, &QAction::triggered, this, [this, target] {
                if (!target)
                    return;
                // A minimised child picked comes back as it was before; the area shows it
                // maximised while the one active before was.
                if (target->isMinimized()) {
                    if (target->property(MaximisedBeforeProperty).toBool())
                        target->showMaximized();
                    else
                        target->showNormal();
                }
                area->setActiveSubWindow(target);
                ShowTopLeftCorner(target);
            });
        }
    });
}

bool MdiChildren::closeAll()
{
    closing = true;
    // Every child is asked first; one refusal keeps them all open.
    const QList<QMdiSubWindow *> children = area->subWindowList();
    const QList<QPointer<QMdiSubWindow>> toAsk(children.begin(), children.end());
    for (const QPointer<QMdiSubWindow> &child : toAsk) {
        ChildWindow *window = ChildOf(child);
        if (window && !window->Form_QueryUnload()) {
            closing = false;
            return false;
        }
    }
    unloadingChildren = true;
    const QList<QMdiSubWindow *> remaining = area->subWindowList();
    const QList<QPointer<QMdiSubWindow>> toUnload(remaining.begin(), remaining.end());
    for (const QPointer<QMdiSubWindow> &child : toUnload) {
        if (child && area->subWindowList().contains(child.data()) && !unload(child)) {
            unloadingChildren = false;
            closing = false;
            return false;
        }
    }
    return true;
}

void MdiChildren::closeCases()
{
    for (;;) {
        QApplication::processEvents();
        QMdiSubWindow *caseWindow = nullptr;
        const QList<QMdiSubWindow *> children = area->subWindowList();
        for (QMdiSubWindow *sub : children) {
            const ChildWindow *child = ChildOf(sub);
            if (child && child->IsCaseWindow()) {
                caseWindow = sub;
                break;
            }
        }
        if (!caseWindow)
            return;
        unload(caseWindow);
    }
}

bool MdiChildren::unload(QMdiSubWindow *child)
{
    QPointer<QMdiSubWindow> guard(child);
    if (!child->close())
        return false;
    // A sub-window that was not made to delete itself on close is unloaded here.
    if (guard && area->subWindowList().contains(guard.data())) {
        area->removeSubWindow(guard);
        guard->deleteLater();
    }
    return true;
}
