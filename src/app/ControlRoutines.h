#pragma once

class QWidget;

// Control, mouse-pointer, pause and keyboard routines of the entry screens.

// Disables the control and greys its back colour (RGB 192, 192, 192); its
// value keeps the normal text colour so that it stays readable.
void DisableControl(QWidget* control);
// Enables the control and gives it the system's window-background colour.
void EnableControl(QWidget* control);
// True: the default mouse pointer; false: the hourglass, program-wide.
void ScreenMouseEnabled(bool enabled);
// Waits until the clock, read in whole seconds, is more than one second past
// its start, keeping the windows responsive meanwhile.
void Time_Process();
// Enter (13) moves the focus to the next field once the calling handler has
// returned; any other key code does nothing.
void MySendKey(int keyAscii);
// Moves the focus to the next field, as a Tab key would.
void MySendKeyForm();
// The same Tab, but asked again before it has arrived it adds none: the focus
// events of a window's activation can tell a page's entry twice.
void MySendKeyFormOnce();
