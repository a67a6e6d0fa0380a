#include "core/placement.h"

#include <algorithm>

namespace placement {

int mainWindowTop(int availableHeight, int windowHeight, int savedTop)
{
    // 64-bit sums: saved positions come from a file and may be anywhere in the 32-bit range.
    if (qint64(availableHeight) < qint64(windowHeight) + savedTop)
        return availableHeight - windowHeight;
    return savedTop;
}

int windowSystemCoordinate(int coordinate)
{
    return std::clamp(coordinate, -kMaxWindowCoordinate, kMaxWindowCoordinate);
}

AboutBoxPosition aboutBox(int availableHeight, int aboutHeight, int window1TopPref, int mainTop,
                          int mainLeft)
{
    if (qint64(availableHeight) < qint64(aboutHeight) + window1TopPref)
        return {availableHeight - aboutHeight - 20, std::nullopt};
    return {mainTop + 20, mainLeft + 20};
}

} // namespace placement
