#include "cli/word_source.h"

#include "core/preferences_folder.h"
#include "core/regular_file.h"
#include "core/word_import.h"
#include "core/word_list_file.h"

namespace cli {

namespace {

QString reason(const regularfile::Contents &file, const QString &path)
{
    return wordimport::problemText(wordimport::problemOf(file.status, path));
}

} // namespace

WordSource readWordSource(const std::optional<QString> &wordsFile)
{
    WordSource source;
    if (wordsFile) {
        const regularfile::Contents file = regularfile::read(*wordsFile);
        if (file.status == regularfile::Status::Read)
            source.words = wordstore::WordStore::fromFileBytes(file.bytes);
        else
            source.error = QStringLiteral("cannot read the word list %1: %2")
                               .arg(*wordsFile, reason(file, *wordsFile));
        return source;
    }

    // The player's list, read as the desktop program reads it (the same reader and guards).
    const QString path = prefsfolder::filePath(QString::fromLatin1(wordstore::kWordListFileName));
    const regularfile::Contents file =
        path.isEmpty() ? regularfile::Contents{} : regularfile::read(path);
    switch (file.status) {
    case regularfile::Status::Read:
        source.words = wordstore::WordStore::fromFileBytes(file.bytes);
        break;
    case regularfile::Status::Missing:
        // No list yet (the desktop program makes it on its first run): the same built-in words.
        source.words = wordstore::defaultWordStore();
        break;
    default:
        // The desktop program then plays with the built-in words too, leaving the file alone.
        source.words = wordstore::defaultWordStore();
        source.warning = QStringLiteral("cannot read your word list %1: %2; using the built-in "
                                        "word set")
                             .arg(path, reason(file, path));
        break;
    }
    return source;
}

} // namespace cli
