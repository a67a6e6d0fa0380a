/*
 * Wraps the definition database in one folder, opening it lazily on the first lookup and keeping
 * it open after that.
 */
#include "ui/definition/definition_source.h"

#include "core/wordnet_database.h"

DefinitionSource::DefinitionSource(const QString &folder)
    : m_folder(folder), m_available(wordnet::isInstalled(folder))
{
}

DefinitionSource::~DefinitionSource() = default;

bool DefinitionSource::isAvailable()
{
    // Availability is checked again only while no database is open; once one is open, the value
    // set at opening stands.
    if (!m_database)
        m_available = wordnet::isInstalled(m_folder);
    return m_available;
}

QString DefinitionSource::unavailableReason()
{
    return isAvailable() ? QString() : wordnet::missingDataText();
}

QString DefinitionSource::lookUp(const QString &word)
{
    if (!m_database && isAvailable()) {
        m_database = wordnet::Database::open(m_folder);
        // A failed open marks the source unavailable, but the next isAvailable call checks the
        // folder again, so a later lookup tries to open it again.
        m_available = m_database != nullptr;
    }
    if (!m_database)
        return wordnet::missingDataText();
    return wordnet::plainText(m_database->define(word));
}
