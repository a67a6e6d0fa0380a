#pragma once
// The base forms of an inflected word or collocation, found as WordNet's Morphy finds them
// (morphy(7WN)): first the exception list of the part of speech, then the rules of detachment
// (plurals, verb endings, comparatives), word by word for collocations, with the verb of a
// phrase such as "asking for it" made base on its own.
#include "core/wordnet_records.h"

#include <QByteArray>
#include <QByteArrayList>

namespace wordnet {

// What Morphy asks of the database.
class Lexicon
{
public:
    virtual ~Lexicon() = default;
    // Whether form (lower case, "_" between words) is a lemma of pos, as WordNet's search
    // finds it (hyphens and underscores interchangeable, periods optional).
    virtual bool isDefined(const QByteArray &form, PartOfSpeech pos) = 0;
    // The base forms that the exception list of pos gives for form; empty when none.
    virtual QByteArrayList exceptions(const QByteArray &form, PartOfSpeech pos) = 0;
};

// The base forms of form in pos, other than form itself, in the order WordNet gives them.
// form is lower case with "_" between words.
QByteArrayList baseForms(const QByteArray &form, PartOfSpeech pos, Lexicon &lexicon);

} // namespace wordnet
