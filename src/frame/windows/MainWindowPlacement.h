#pragma once
// The main window's placement in the settings store ("Config\Menu": MainLeft, MainTop,
// MainWidth, MainHeight in twips, MainWindowsState 0 normal, 1 minimised, 2 maximised): read
// and fitted to the screens when the window loads, stored when it unloads. The stored place
// is the frame's (title bar included), the stored size the client area's. The rules without
// a window are frame/FrameRules.h's (PlacementValue, RequestedPlacement, FitPlacement,
// PlacementToStore).

class QWidget;

// Gives the hidden main window its stored placement and state. Without a stored place the
// window manager places the window; a placement the screens cannot show is fitted to them
// first, and fitted again once the window manager's frame arrives.
void RestorePlacement(QWidget *window);

// Stores the window's placement in the normal state and whether it was maximised; a
// maximised or minimised window leaves that state on the way.
void StorePlacement(QWidget *window);
