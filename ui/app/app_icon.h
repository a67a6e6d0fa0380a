#pragma once
// The program's icon, a lettered tile. It is drawn by code, so the window icon needs no file;
// the installed PNG sizes come from the same drawing (tools/make_icons.cpp), and
// resources/icons/tilewise-aid.svg is the same drawing by hand.
#include <QIcon>
#include <QImage>

// The icon at size x size pixels, transparent around the tile.
QImage paintAppIcon(int size);

// The icon at the usual sizes, for window icons.
QIcon appIcon();
