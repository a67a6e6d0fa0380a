#pragma once
// Telling assistive technology that a shown text is news. A label whose accessible name is left
// empty is read by its text, and Qt reports a change of that text by itself (a name-changed
// event, which the AT-SPI bridge passes on as a change of the accessible name). What Qt does not
// report is covered here: the same text set again (a second "Missing Letters!" is news too), a
// hidden label that is shown, and a field whose name comes from a caption that changed.
#include <QList>

#include <functional>

class QAbstractButton;
class QLabel;
class QObject;
class QWidget;

namespace announce {

// Sends the event that makes a screen reader read the widget's name again.
void nameChanged(QWidget *widget);

// Connects a press of button (mouse, keyboard, default-button role or accessibility action) to
// handler. The labels that labelsSet() names just before handler runs are the ones the press
// sets; any of them whose text came out as it was (and is not empty) is announced again.
void connectPress(QAbstractButton *button, QObject *context, std::function<void()> handler,
                  std::function<QList<QLabel *>()> labelsSet);

} // namespace announce
