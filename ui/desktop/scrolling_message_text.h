#pragma once
// A message box grows with its texts until it is taller than the screen, its buttons out of
// reach; and its label lays out a text of many thousands of lines for seconds before the box
// appears. This puts the box's explanation text (QMessageBox's informative text) where it
// scrolls within half the available screen, whole: a short text in a scroll area, where it reads
// as a plain label; a long one in a read-only text area, which lays out only what is in view.
class QMessageBox;

// Call when the box is fully set up, just before it is shown: setting its texts, icon or
// detailed text again rebuilds its layout around the bare label.
void letInformativeTextScroll(QMessageBox &box);
