// Changes a word-list file as fast as it can, as a copy of the program does when its player is
// quick: adds, deletes and imports words of its own, and prints each change once it is saved
// ("+word" or "-word", one a line).
//   word_list_hammer <file> <name> <changes>
#include "core/user_word_list.h"
#include "core/word_import.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

namespace {

using wordstore::UserWordList;
using wordstore::WordListEdit;

void report(char sign, const QString &word)
{
    std::printf("%c%s\n", sign, word.toUtf8().constData());
}

// Retries while the other copy holds the list; false when it never lets go.
template <typename Change> bool saved(Change change)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        const UserWordList::Outcome outcome = change();
        if (outcome == UserWordList::Outcome::Saved)
            return true;
        if (outcome != UserWordList::Outcome::Busy)
            return false;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const QString name = args[2];
    const int changes = args[3].toInt();
    UserWordList list(args[1]);
    list.load();
    QRandomGenerator random(quint32(qHash(name)));
    QStringList mine;
    for (int i = 0; i < changes; ++i) {
        const int kind = int(random.bounded(10));
        if (kind < 6 || mine.isEmpty()) {
            const QString word = QStringLiteral("%1w%2").arg(name).arg(i);
            if (saved([&] {
                    if (!list.beginEdit({WordListEdit::Kind::Add, word}))
                        return UserWordList::Outcome::Busy;
                    return list.finishEdit();
                })) {
                mine << word;
                report('+', word);
            }
        } else if (kind < 8) {
            const QString word = mine.takeAt(int(random.bounded(int(mine.size()))));
            if (saved([&] {
                    if (!list.beginEdit({WordListEdit::Kind::Delete, word}))
                        return UserWordList::Outcome::Busy;
                    return list.finishEdit();
                }))
                report('-', word);
        } else {
            QByteArray file;
            QStringList batch;
            for (int j = 0; j < 5; ++j) {
                batch << QStringLiteral("%1i%2x%3").arg(name).arg(i).arg(j);
                file += batch.last().toUtf8() + '\n';
            }
            const wordstore::WordStore imported = wordimport::wordsFromBytes(file)->words;
            const auto merge = [&](const wordstore::WordStore &base) {
                return std::optional(
                    wordimport::mergeImported(base, imported, wordimport::Mode::Add)->words);
            };
            if (saved([&] { return list.replaceAll(*merge(list.listToEdit()), false, merge); })) {
                mine << batch;
                for (const QString &word : batch)
                    report('+', word);
            }
        }
    }
    return 0;
}
