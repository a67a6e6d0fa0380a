// The main window's definitions: Define in the lists of words (registered with the kit, so the
// results table and Word Maintenance offer it) and the Search menu's Define Word…, both over one
// source of definitions that lives as long as the window.
#include "ui/game/window1.h"

#include "core/wordnet_database.h"
#include "ui/definition/definition_source.h"
#include "ui/definition/definition_window.h"
#include "ui/desktop/desktop.h"
#include "ui/kit/define_command.h"
#include "ui/kit/disabled_reason.h"

#include <QAction>
#include <QPointer>

void Window1::setUpDefinitions()
{
    m_definitions = std::make_shared<DefinitionSource>(wordnet::dataFolder());
    definecommand::set({[this](const QString &word) { showDefinitionOf(word); },
                        [this] { return m_definitions->unavailableReason(); }},
                       this);
    updateDefineWordItem();
}

// Disabled, and saying why, while there are no definitions to show.
void Window1::updateDefineWordItem()
{
    const QString why = m_definitions->unavailableReason();
    QAction *item = SearchDefineWord();
    item->setEnabled(why.isEmpty());
    disabledreason::set(item, why);
}

void Window1::showDefinitionOf(const QString &word)
{
    showDefinition(*m_definitions, word);
    updateDefineWordItem(); // the data may have failed to open
}

bool Window1::_SearchDefineWord_Action()
{
    if (!m_definitions->isAvailable())
        return false;
    // The question runs its own event loop, in which a quit signal may close this window.
    const QPointer<Window1> self(this);
    const QString word = desktop().askForText(this, tr("Define Word"), tr("Word to define:"));
    if (self && !word.trimmed().isEmpty())
        showDefinitionOf(word);
    return true;
}
