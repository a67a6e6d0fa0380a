#pragma once
// The main screen's available height (the screen less the panels and docks), with a seam so that
// tests can place windows against a screen of any size.
#include <optional>

int availableScreenHeight();

// Tests set a height to use instead of the screen's; nullopt returns to the real screen.
void setAvailableScreenHeightOverride(std::optional<int> height);
