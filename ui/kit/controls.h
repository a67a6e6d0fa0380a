#pragma once
// The controls of the window designs, made one way in every window: each carries its design
// name as object name and sits at its design geometry in its design font. Text colours come from
// the window's palette (light_palette.h).
#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// A one-line label (or, with setWordWrap, a block) whose text is plain text, never markup, and
// never selectable. It keeps no accessible name of its own: it is read by its shown text, so the
// name follows every change of the text. A one-line text too wide for its place is drawn smaller
// rather than cut off.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A push button that is no automatic default: only the window's default-button role (or a
// dialog's explicit default) decides what Return presses.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                        const QRect &geometry, const QFont &font);

// A one-line text field without a length limit. It is named by its caption label (setBuddy), or,
// where the design lays out no caption, by an accessible name that says what it takes.
QLineEdit *makeField(QWidget *parent, const char *name, const QRect &geometry, const QFont &font);

// A separator, read as "Separator": a black vertical rule one pixel wide from top to bottom; or a
// sunken horizontal line in the given place.
QFrame *makeVerticalRule(QWidget *parent, const char *name, int x, int top, int bottom);
QFrame *makeHorizontalLine(QWidget *parent, const char *name, const QRect &geometry);
