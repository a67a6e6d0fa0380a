#pragma once
// A message box grows with its texts until it is taller than the screen, its buttons out of
// reach. This puts its explanation text (QMessageBox's informative text) in a scroll area no
// taller than half the available screen: the text stays whole, and a long one scrolls.
class QMessageBox;

// Call when the box is fully set up, just before it is shown: setting its texts, icon or
// detailed text again rebuilds its layout around the bare label.
void letInformativeTextScroll(QMessageBox &box);
