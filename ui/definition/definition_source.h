#pragma once
// Where the program's definitions come from: WordNet's database in its data folder, opened at
// the first lookup and kept for every later one. Whether the data is there is asked once, when
// the source is made (a few files opened, nothing read); a database that then fails to open
// makes the source unavailable from there on.
#include <QString>

#include <memory>

namespace wordnet {
class Database;
}

class DefinitionSource
{
public:
    explicit DefinitionSource(const QString &folder);
    ~DefinitionSource();
    DefinitionSource(const DefinitionSource &) = delete;
    DefinitionSource &operator=(const DefinitionSource &) = delete;

    bool isAvailable() const { return m_available; }
    // Empty while the source is available; else why it is not (the package to install).
    QString unavailableReason() const;

    // The text to show for word: its definition, the calm line for a word that WordNet lacks,
    // or why there are no definitions when the data cannot be read.
    QString lookUp(const QString &word);

private:
    QString m_folder;
    bool m_available;
    std::unique_ptr<wordnet::Database> m_database;
};
