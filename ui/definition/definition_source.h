#pragma once
// Where the program's definitions come from: WordNet's database in its data folder, opened at
// the first lookup and kept for every later one. Until it is open, whether the data is there is
// asked again each time (a few files opened, nothing read), so that data installed while the
// program runs is found without a restart; a database that fails to open makes the source
// unavailable until the data is seen there again.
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

    bool isAvailable();
    // Empty while the source is available; else why it is not (the package to install).
    QString unavailableReason();

    // The text to show for word: its definition, the calm line for a word that WordNet lacks,
    // or why there are no definitions when the data cannot be read.
    QString lookUp(const QString &word);

private:
    QString m_folder;
    bool m_available;
    std::unique_ptr<wordnet::Database> m_database;
};
