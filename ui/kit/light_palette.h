#pragma once
// The windows whose design fixes black text (the main window, Maintenance, Help, About, the
// version window) draw it on a light background of their own, so that it stays readable under a
// dark or high-contrast desktop theme instead of standing black on dark grey.
class QPalette;
class QWidget;

// A complete light palette: black text on a light grey window, white fields, dark disabled text
// that still reads against the light buttons.
QPalette lightPalette();
// Gives window (and through it every control that sets no colour of its own) lightPalette().
void useLightPalette(QWidget *window);
