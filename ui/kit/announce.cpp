/*
 * Sends accessibility name-changed events. It also wraps a button's handler so that labels the
 * press set back to the same text are announced again.
 */
#include "ui/kit/announce.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPointer>

namespace announce {

void nameChanged(QWidget *widget)
{
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void connectPress(QAbstractButton *button, QObject *context, std::function<void()> handler,
                  std::function<QList<QLabel *>()> labelsSet)
{
    QObject::connect(button, &QAbstractButton::clicked, context, [handler, labelsSet] {
        // QPointer drops any label that handler deletes, and the second loop skips it.
        QList<QPointer<QLabel>> labels;
        QStringList before;
        for (QLabel *label : labelsSet()) {
            labels << label;
            before << label->text();
        }
        handler();
        for (qsizetype i = 0; i < labels.size(); ++i) {
            QLabel *label = labels.at(i);
            // Only texts that are non-empty and unchanged are sent here; Qt reports a changed text
            // by itself.
            if (label && !label->text().isEmpty() && label->text() == before.at(i))
                nameChanged(label);
        }
    });
}

} // namespace announce
