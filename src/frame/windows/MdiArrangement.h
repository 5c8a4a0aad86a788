#pragma once
// Arrangements of the main window's document area that Qt does not offer itself.

#include <QMdiArea>
#include <QPointer>
#include <Qt>

class QEvent;
class QKeyEvent;
class QMdiSubWindow;
class QMenuBar;
class QObject;
class QWidget;

// The main window's document area. It shows a scroll bar only while part of a child window lies
// outside its view, and its range reaches just over the view and the children, whenever they
// open, close, move, change state or the area is resized. Qt's own area keeps the place where
// its scroll bars stood unscrolled inside the range, so a scrolled view kept a range (and a
// bar) over nothing, and a range recounted after a child changed could push every child
// sideways. Here the place the view shows is made the unscrolled one whenever the area
// settles (after every scroll, once the user lets go of a dragged bar): the children stay where
// the user sees them, and Qt's range is then the right one.
class DocumentArea final : public QMdiArea
{
public:
    explicit DocumentArea(QWidget *parent = nullptr);

    // Settles now: the view unscrolled where it stands, the ranges over the view and the
    // children. Placing a child in the coordinates the user sees needs nothing more.
    void Settle();

protected:
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void SettleLater();

    bool rebasing = false;
    bool settlePending = false;
};

// Settles the area when it is a DocumentArea; any other area is left as Qt keeps it.
void SettleScrollRange(QMdiArea *area);

// Adds a window to the document area in a sub-window of its own (with `flags` when given),
// deleted when it closes. A child without a maximise button (the tip of the day) keeps its
// size and place when it becomes active while another child is maximised, and that one stays
// maximised behind it; any other child becoming active then is maximised too, as the area does.
QMdiSubWindow *AddSubWindow(QMdiArea *area, QWidget *window, Qt::WindowFlags flags = {});

// Brings a child's top-left corner (its title bar, its first column of labels) into the
// document area's view: the area scrolls to it, and a child the scroll bars cannot bring there
// (left of or above everything else) moves to the area's edge.
void ShowTopLeftCorner(QMdiSubWindow *child);

// Puts a new child at the document area's top-left corner as the user sees it; a corner
// another window shown already stands at moves it down and right by a title bar's height, so
// long as its title bar stays in view.
void PlaceAtTopLeft(QMdiSubWindow *child);

// Puts a child just right of `other` (a child of the same area), level with its top, or as
// far right as the view takes it whole (its top-left corner in view where it is larger).
void PlaceBeside(QMdiSubWindow *child, const QWidget *other);

// Scrolls the document area that holds `widget` (a control of a child window) just enough for
// the whole control to be in its view, or its top-left part when it is larger than the view;
// the child window keeps its place in the area.
void ShowInDocumentArea(QWidget *widget);

// The frame a child window is drawn in: its MDI sub-window, or the window itself when it is
// not in a document area. Showing, hiding and raising a child go through it.
QWidget *MdiFrame(QWidget *window);

// "This window" busy around a file or printer job and its dialogs: the window disabled and the
// hourglass pointer, both given back at the end. Disabling a window takes the focus from its
// controls, and the main window, made active again when a dialog closes, would give the focus
// to the first control of its first child, making that child the active one. While the window
// is busy its frame in the document area holds the focus instead, and the control that had it
// gets it back at the end; a window that did not hold the focus leaves it where it is.
class BusyWindow
{
public:
    void Begin(QWidget *target);
    void End();

private:
    QPointer<QWidget> window;
    QPointer<QWidget> control; // the window's control that had the focus
};

// Lines up the minimised child windows along the bottom edge of the area, left to right, in
// the order the children were opened, starting a row above when one is full.
void ArrangeMinimizedChildren(QMdiArea *area);

// Whether an enabled entry of a child's menu bar has this key as its shortcut.
bool IsMenuShortcut(const QMenuBar *menuBar, const QKeyEvent *key);

// For a window's event filter: a shortcut-override event of one of its line edits whose key
// is a shortcut of the window's menu bar is taken from the box, so the menu acts (Ctrl+A opens
// a case rather than selecting the box's text). True when the event was taken.
bool MenuBeforeTextBox(const QMenuBar *menuBar, QObject *watched, QEvent *event);
