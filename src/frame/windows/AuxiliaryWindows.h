#pragma once
// The frame's auxiliary windows, as the main window opens them for its own menus and for
// its child windows' (ChildWindowHost::RunCommand). Each is given what it works on: the
// frame as its children see it, the document area or the owner.

class ChildWindowHost;
class QMdiArea;
class QWidget;

// The options dialog, modal, centred on `owner`; its bar switches show and toggle the bars
// of `host`.
void ShowOptions(ChildWindowHost &host, QWidget *owner);
// A new steam-table window, a child of `host`: 0 density table, 1 specific-volume table.
void ShowSteamTable(ChildWindowHost &host, int index);
// The tip-of-the-day window in the document area, not modal (one instance).
void ShowTipOfTheDay(QMdiArea *area);
// The about box, modal, owned by `owner`.
void ShowAbout(QWidget *owner);
