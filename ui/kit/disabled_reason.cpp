#include "ui/kit/disabled_reason.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAction>
#include <QMenu>
#include <QWindow>

namespace disabledreason {

namespace {

// Set on an item that has been given a reason (even an empty one since): the items that this
// kit's accessible item reads.
const char *const kReason = "tilewiseDisabledReason";

// The menu item as Qt's own reads it (name, shortcut, state, place, press), with the reason as
// its description while the item is off.
class ExplainedMenuItem : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit ExplainedMenuItem(QAction *item) : QAccessibleObject(item) {}

    QWindow *window() const override
    {
        const QMenu *menu = owner();
        return menu ? menu->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(owner());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QMenu *menu = owner();
        s.invisible = !menu || !menu->isVisible() || !item()->isVisible();
        s.focused = menu && menu->activeAction() == item();
        s.disabled = !item()->isEnabled();
        s.checkable = item()->isCheckable();
        s.checked = item()->isChecked();
        return s;
    }

    QRect rect() const override
    {
        const QMenu *menu = owner();
        if (!menu)
            return {};
        const QRect place = menu->actionGeometry(item());
        return QRect(menu->mapToGlobal(place.topLeft()), place.size());
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return withoutMnemonic(item()->text());
        case QAccessible::Accelerator:
            return item()->shortcut().toString(QKeySequence::NativeText);
        case QAccessible::Description:
            return item()->isEnabled() ? QString() : item()->property(kReason).toString();
        default:
            return {};
        }
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && item()->isEnabled())
            item()->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QAction *item() const { return static_cast<QAction *>(object()); }

    // The menu that shows the item: the one open now, else the first it belongs to.
    QMenu *owner() const
    {
        QMenu *first = nullptr;
        for (QObject *holder : item()->associatedObjects()) {
            if (auto *menu = qobject_cast<QMenu *>(holder)) {
                if (menu->isVisible())
                    return menu;
                if (!first)
                    first = menu;
            }
        }
        return first;
    }

    // "&Define" reads "Define"; "&&" is one "&".
    static QString withoutMnemonic(const QString &text)
    {
        QString out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&') && i + 1 < text.size())
                ++i;
            out += text[i];
        }
        return out;
    }
};

QAccessibleInterface *explainedItems(const QString &className, QObject *object)
{
    auto *item = qobject_cast<QAction *>(object);
    if (className != QLatin1String("QAction") || !item || !item->property(kReason).isValid())
        return nullptr;
    return new ExplainedMenuItem(item);
}

} // namespace

void set(QAction *item, const QString &why)
{
    static const bool installed = [] {
        QAccessible::installFactory(explainedItems);
        return true;
    }();
    (void)installed;
    if (!item->property(kReason).isValid()) {
        // A screen reader may have asked for the item before it had a reason: Qt's own
        // accessible item, kept for it since, makes way for this kit's.
        item->setProperty(kReason, why);
        if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(item);
            old && !dynamic_cast<ExplainedMenuItem *>(old))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
    item->setProperty(kReason, why);
    item->setToolTip(why);
    item->setStatusTip(why);
}

} // namespace disabledreason
