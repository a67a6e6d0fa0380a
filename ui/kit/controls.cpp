/*
 * Each factory creates a control as a child of parent, sets its object name, geometry and font,
 * and returns it; parent owns it.
 */
#include "ui/kit/controls.h"

#include "ui/kit/fitting_label.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

QString separatorName()
{
    // Translated in the "Controls" context and shared by both kinds of separator.
    return QCoreApplication::translate("Controls", "Separator");
}

} // namespace

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  const QFont &font, Qt::Alignment alignment)
{
    auto *label = new FittingLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    // Plain text stops markup-like text from being interpreted, and no text interaction keeps the
    // label unselectable.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAutoFillBackground(true);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                        const QRect &geometry, const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(font);
    // With autoDefault off, the button never becomes the default just by taking focus.
    button->setAutoDefault(false);
    return button;
}

QLineEdit *makeField(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    field->setFont(font);
    // QLineEdit's default maximum is 32767 characters; the int maximum lifts that limit.
    field->setMaxLength(std::numeric_limits<int>::max()); // no length limit
    return field;
}

QFrame *makeVerticalRule(QWidget *parent, const char *name, int x, int top, int bottom)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    // Both ends are inclusive: top 10 and bottom 20 give a rule 11 pixels high.
    line->setGeometry(x, top, 1, bottom - top + 1);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    // The rule is drawn by filling its background with the Window colour, set to black here;
    // NoFrame leaves no frame on top.
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    line->setAccessibleName(separatorName());
    return line;
}

QFrame *makeHorizontalLine(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(geometry);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setAccessibleName(separatorName());
    return line;
}
