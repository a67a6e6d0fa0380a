#pragma once
// What the WordNet benchmarks share: the data folder they measure (or why there is none), the
// words they look up, and the key by which an index file is searched for a word.
#include "core/wordnet_database.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace bench {

// WordNet's data folder on this machine; empty, after saying why, when the data is not there.
inline QString wordnetFolderOrWhyNot()
{
    const QString folder = wordnet::dataFolder();
    if (wordnet::isInstalled(folder))
        return folder;
    std::printf("WordNet's data is not installed in %s (package %s): nothing to measure\n",
                qPrintable(folder), wordnet::kDataPackage);
    return {};
}

// The stored form of a word, as a lookup searches the index files for it.
inline QByteArray wordnetKey(const QString &word)
{
    return word.simplified().toLower().replace(u' ', u'_').toUtf8();
}

// A hundred different words, made from lemmas spread over the noun and verb indexes, every
// other one inflected so that Morphy's rules run too.
inline QStringList hundredWordnetWords(const QString &folder)
{
    QStringList words;
    for (const char *name : {"index.noun", "index.verb"}) {
        QFile file(QDir(folder).filePath(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArrayList lines = file.readAll().split('\n');
        for (qsizetype i = 100; i < lines.size() && words.size() < 100; i += lines.size() / 50) {
            const QString lemma = QString::fromUtf8(lines[i].left(lines[i].indexOf(' ')));
            words << (words.size() % 2 ? lemma + QLatin1Char('s') : lemma);
        }
    }
    return words;
}

// The senses that a lookup gives, over every part of speech.
inline qsizetype senseCount(const wordnet::Definition &definition)
{
    qsizetype senses = 0;
    for (const wordnet::Entry &entry : definition.entries)
        senses += entry.senses.size();
    return senses;
}

} // namespace bench
