#pragma once
// The fonts of the window designs. "System" is the application's user-interface font; a size of
// 0 keeps its default size.
#include <QFont>

QFont systemFont(int pointSize = 0, bool bold = false);
inline QFont boldSystemFont()
{
    return systemFont(0, true);
}

// "Helvetica Neue" where it exists, else the nearest sans-serif face.
QFont helveticaNeue(int pointSize, bool bold);

// "Arial" at a point size (the word field of Maintenance, the update window's message).
QFont arial(int pointSize);

// Bold "Arial" at a pixel size. A layout in fixed pixels (the About box) gives its type sizes in
// pixels: the texts then fit their labels at any screen resolution.
QFont arialBoldPixels(int pixelSize);
