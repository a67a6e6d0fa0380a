#pragma once
// What a lookup in WordNet gives for a word, and the plain text in which the program shows it
// (the Definition window and the terminal's "define" alike).
#include "core/wordnet_records.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace wordnet {

struct Sense
{
    int number = 0;       // WordNet's sense number of the lemma, 1 for the most common
    QString definition;   // may be empty when the gloss holds only examples
    QStringList examples; // each in its quotes, as WordNet writes them
};

struct Entry
{
    PartOfSpeech partOfSpeech = PartOfSpeech::Noun;
    QString
        lemma; // the form the senses were found under, spaces between words ("attorney general")
    QList<Sense> senses; // never empty
};

struct Definition
{
    QString word;         // as asked, blanks around and between words made single spaces
    QList<Entry> entries; // by part of speech (noun, verb, adjective, adverb); empty: none found

    bool isFound() const { return !entries.isEmpty(); }
    // The lemmas other than the word itself, each once, in order: "retain" for "retains".
    QStringList baseForms() const;
    // Whether some entry is under the word itself.
    bool hasWordItself() const;
};

// The lookup as plain text: a first line with the word ("retains: see retain" when it was
// found under other forms), then each entry under a line such as "retain (verb)", its senses
// numbered and their examples indented beneath them. Without entries: noDefinitionText.
QString plainText(const Definition &definition);

// The calm line for a word that WordNet lacks: No definition of "za" in WordNet.
QString noDefinitionText(const QString &word);

} // namespace wordnet
