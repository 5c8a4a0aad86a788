#pragma once
// The main window's child windows in its document area: which one is active, making one
// active (also while the frame is busy), the active child's menus in the frame's menu bar,
// the Window menu's list of windows, the children's View ticks, and asking and closing the
// children when the frame closes or "Fechar todos" closes the cases. mdiMenu keeps one and
// answers its children (ChildWindowHost) through it; it knows the children only as
// ChildWindow.
//
// Every sub-window of the area is watched: when one hides or closes, its menus leave the
// frame's menu bar at once and, once the area is done with it, the most recently active
// visible child becomes active (Qt's own hand-on stops at a hidden report window).

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QString;
class QWidget;

class MdiChildren : public QObject
{
    Q_OBJECT

public:
    // Watches the children of `documentArea`, the document area of `mainWindow`. It must go
    // before the children do: it answers their activation and hiding.
    MdiChildren(QMainWindow *mainWindow, QMdiArea *documentArea);

    // The frame's own menu bar entries: the menu bar holds them while the active child has no
    // menu bar of its own.
    void setFrameMenus(const QList<QAction *> &menus) { frameMenus = menus; }
    // Lists the visible children at the end of `menu` whenever it opens, the active one
    // ticked; choosing one makes it active. A menu is given its list once.
    void listWindowsIn(QMenu *menu);

    // Wraps a child in a sub-window of the area, deleted when it closes, with the child's icon.
    QMdiSubWindow *add(QWidget *child);
    // Shows a child and makes it the active one; while the frame is busy (disabled), as soon
    // as it is enabled again (enabled()).
    void activate(QMdiSubWindow *child);
    // The active child window's widget, or nullptr.
    QWidget *activeForm() const;
    // The frame was enabled again.
    void enabled();
    // Sets every child's copy of the View tick `name`.
    void setViewCheck(const QString &name, bool checked);

    // Closing the frame: asks every child in turn, then unloads every one. False, and every
    // child left open, when one refuses to be asked or to close.
    bool closeAll();
    // "Fechar todos": closes the case windows one at a time, offering a refusing one again
    // until it closes.
    void closeCases();
    // True from closeAll() on, unless a child refused.
    bool isClosing() const { return closing; }
    // True while closeAll() unloads the children that agreed to close.
    bool isUnloadingChildren() const { return unloadingChildren; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void childActivated();
    void childHidden(QMdiSubWindow *child);
    void resumeActivation();
    void showChildMenus();
    // Closes one child window; false when it refused.
    bool unload(QMdiSubWindow *child);

    QMainWindow *frame;
    QMdiArea *area;
    QList<QAction *> frameMenus;
    QPointer<QMdiSubWindow> activeChild; // the child whose menus the frame shows
    // A child activated while the frame was busy: it becomes active once the frame is enabled.
    QPointer<QMdiSubWindow> activateWhenEnabled;
    bool resumePending = false;
    bool closing = false;
    bool unloadingChildren = false;
};
