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

    // A word longer than spelling::kLongestWord is wrong and has no suggestions; Hunspell is
    // not asked.
    bool isCorrect(const QString &word) const;
    QStringList suggestions(const QString &word) const;
    // Accepted from now on by this checker (nothing is written to the user's dictionaries).
    void addWord(const QString &word);

    // The answers of Hunspell are kept, within a bound: the cache's size counts each word's
    // characters plus kCacheEntryCost for the entry, and never exceeds kCacheLimit.
    static constexpr qsizetype kCacheEntryCost = 16;
    static constexpr qsizetype kCacheLimit = qsizetype(1) << 17;
    qsizetype cacheSize() const { return m_recent.size + m_older.size; }

private:
    // One generation of answers. When the recent one is full it replaces the older one, so the
    // words looked up lately stay and the cache never holds more than two generations.
    struct Answers
    {
        QHash<QString, bool> correct;
        qsizetype size = 0;
    };

    SpellChecker(const QString &affixPath, const QString &dictionaryPath);
    std::string encode(const QString &word) const;
    QString decode(const std::string &word) const;
    void remember(const QString &word, bool correct) const;

    std::unique_ptr<Hunspell> m_hunspell;
    bool m_utf8 = true;
    mutable Answers m_recent;
    mutable Answers m_older;
};
