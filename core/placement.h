#pragma once
// Window placement rules, as plain arithmetic on screen coordinates.
#include <QtGlobal>
#include <optional>

namespace placement {

// The main window's top at start: moved up so that its bottom edge is not below the
// available height; no other bound.
int mainWindowTop(int availableHeight, int windowHeight, int savedTop);

// A coordinate as handed to the window system: saved positions are kept as read, but a window
// placed near the ends of the int range would overflow in its own edge arithmetic (left + width).
// The bound is far beyond any screen and leaves room for any widget size Qt allows.
constexpr int kMaxWindowCoordinate = 1 << 24;
int windowSystemCoordinate(int coordinate);

struct AboutBoxPosition
{
    int top;
    std::optional<int> left; // nullopt: leave the left edge where it is
};

// Where About... puts the About box. window1TopPref is the top read from the preferences.
AboutBoxPosition aboutBox(int availableHeight, int aboutHeight, int window1TopPref, int mainTop,
                          int mainLeft);

} // namespace placement
