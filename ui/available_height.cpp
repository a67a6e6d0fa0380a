/*
 * Returns the test override when one is set, else the primary screen's available height, or 0 when
 * there is no screen.
 */
#include "ui/available_height.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::optional<int> &heightOverride()
{
    // A function-local static, created on first use.
    static std::optional<int> height;
    return height;
}
} // namespace

int availableScreenHeight()
{
    if (heightOverride())
        return *heightOverride();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().height();
    return 0;
}

void setAvailableScreenHeightOverride(std::optional<int> height)
{
    heightOverride() = height;
}
