#pragma once
// Spelling through Hunspell and the system's dictionaries, behind a small interface: whether a
// word is spelled right, what it may have meant, and words accepted for this session only.
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

class SpellChecker
{
public:
    // The folders searched for "<language>.aff" and "<language>.dic", in order.
    static QStringList systemDictionaryFolders();
    // Tests point the search elsewhere; an empty list restores the system folders.
    static void setDictionaryFoldersOverride(const QStringList &folders);

    // A checker for the first language found (for example "en_US"), or nullptr when no
    // dictionary is installed: callers then simply do not check.
    static std::unique_ptr<SpellChecker> forLanguages(const QStringList &languages);

    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    bool isCorrect(const QString &word) const;
    QStringList suggestions(const QString &word) const;
    // Accepted from now on by this checker (nothing is written to the user's dictionaries).
    void addWord(const QString &word);

private:
    SpellChecker(const QString &affixPath, const QString &dictionaryPath);
    std::string encode(const QString &word) const;
    QString decode(const std::string &word) const;

    std::unique_ptr<Hunspell> m_hunspell;
    bool m_utf8 = true;
    mutable QHash<QString, bool> m_known; // each distinct word is looked up once
};
