/*
 * Wraps Hunspell for spelling checks. forLanguages tries each language in order against each
 * dictionary folder and opens the first pair of regular .aff and .dic files. The constructor then
 * notes whether the dictionary is UTF-8, so that encode and decode convert words to and from its
 * bytes. isCorrect answers from a two-generation cache before asking Hunspell. addWord both
 * teaches Hunspell the word and marks it correct in the cache.
 */
#include "core/spell_checker.h"

#include "core/spelling_words.h"

#include <QFileInfo>

#include <hunspell.hxx>

namespace {
QStringList &foldersOverride()
{
    static QStringList folders;
    return folders;
}
} // namespace

QStringList SpellChecker::systemDictionaryFolders()
{
    // A non-empty override replaces the standard folders entirely.
    if (!foldersOverride().isEmpty())
        return foldersOverride();
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
            QStringLiteral("/usr/share/myspell/dicts")};
}

void SpellChecker::setDictionaryFoldersOverride(const QStringList &folders)
{
    foldersOverride() = folders;
}

std::unique_ptr<SpellChecker> SpellChecker::forLanguages(const QStringList &languages)
{
    for (const QString &language : languages) {
        for (const QString &folder : systemDictionaryFolders()) {
            const QString affix = folder + QLatin1Char('/') + language + QStringLiteral(".aff");
            const QString words = folder + QLatin1Char('/') + language + QStringLiteral(".dic");
            // Only regular files: Hunspell reads whatever it is given to the end.
            if (QFileInfo(affix).isFile() && QFileInfo(words).isFile())
                return std::unique_ptr<SpellChecker>(new SpellChecker(affix, words));
        }
    }
    return nullptr;
}

SpellChecker::SpellChecker(const QString &affixPath, const QString &dictionaryPath)
    : m_hunspell(std::make_unique<Hunspell>(QFile::encodeName(affixPath).constData(),
                                            QFile::encodeName(dictionaryPath).constData()))
{
    const QString encoding = QString::fromStdString(m_hunspell->get_dict_encoding()).toUpper();
    // Any other encoding is handled as Latin-1 by encode and decode.
    m_utf8 = encoding == QStringLiteral("UTF-8") || encoding == QStringLiteral("UTF8");
}

SpellChecker::~SpellChecker() = default;

std::string SpellChecker::encode(const QString &word) const
{
    // The dictionaries Debian ships are UTF-8 or ISO 8859-1.
    return m_utf8 ? word.toStdString() : word.toLatin1().toStdString();
}

QString SpellChecker::decode(const std::string &word) const
{
    return m_utf8 ? QString::fromStdString(word)
                  : QString::fromLatin1(word.data(), qsizetype(word.size()));
}

bool SpellChecker::isCorrect(const QString &word) const
{
    // Longer words are rejected without asking Hunspell and without being cached.
    if (word.size() > spelling::kLongestWord)
        return false;
    const auto recent = m_recent.correct.constFind(word);
    if (recent != m_recent.correct.constEnd())
        return *recent;
    const auto older = m_older.correct.constFind(word);
    // remember copies a hit from the older generation into the recent one, so words still in use
    // survive the next swap.
    const bool correct =
        older != m_older.correct.constEnd() ? *older : m_hunspell->spell(encode(word));
    remember(word, correct);
    return correct;
}

void SpellChecker::remember(const QString &word, bool correct) const
{
    const qsizetype cost = word.size() + kCacheEntryCost;
    // When the recent generation would pass half the limit, it becomes the older one and the
    // previous older one is dropped, so the two together hold about kCacheLimit.
    if (m_recent.size + cost > kCacheLimit / 2) {
        m_older = std::move(m_recent);
        m_recent = {};
    }
    m_recent.correct.insert(word, correct);
    m_recent.size += cost;
}

QStringList SpellChecker::suggestions(const QString &word) const
{
    QStringList result;
    if (word.size() > spelling::kLongestWord)
        return result;
    for (const std::string &suggestion : m_hunspell->suggest(encode(word)))
        result << decode(suggestion);
    return result;
}

void SpellChecker::addWord(const QString &word)
{
    m_hunspell->add(encode(word));
    m_older.correct.remove(word); // its size stays counted until the generation goes
    remember(word, true);
}
