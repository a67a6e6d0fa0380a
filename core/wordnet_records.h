#pragma once
// The lines of WordNet's database files, read as its documentation describes them (wndb(5WN)):
// an index line lists the synsets of a lemma by their byte offsets in the data file, a data line
// is one synset with its words and its gloss, an exception line maps an inflected form to its
// base forms. Each parser checks every field it passes and gives nothing for a damaged line.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace wordnet {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };
inline constexpr PartOfSpeech kPartsOfSpeech[] = {PartOfSpeech::Noun, PartOfSpeech::Verb,
                                                  PartOfSpeech::Adjective, PartOfSpeech::Adverb};

// "noun", "verb", "adjective", "adverb": the names in the files' names and in the program's text.
QString partOfSpeechName(PartOfSpeech pos);
// The suffix of the database files: "noun", "verb", "adj", "adv".
QString fileSuffix(PartOfSpeech pos);

// No line of WordNet 3.0 comes near these (index 567 bytes, data 12,972, exceptions 46).
inline constexpr qsizetype kMaxIndexLine = 4096;
inline constexpr qsizetype kMaxDataLine = 32768;

struct IndexRecord
{
    QByteArray lemma;            // lower case, words joined by "_"
    QList<qint64> synsetOffsets; // in sense order: sense 1 first
};

std::optional<IndexRecord> parseIndexLine(QByteArrayView line, PartOfSpeech pos);

struct SynsetRecord
{
    QByteArrayList words; // as the lexicographer wrote them, "_" between words, markers removed
    QString definition;   // the gloss before its examples
    QStringList examples; // each as written, in its quotes
};

// The synset on the line read at offset in the data file of pos: its own offset field must
// name that offset, as WordNet's library checks.
std::optional<SynsetRecord> parseDataLine(QByteArrayView line, qint64 offset, PartOfSpeech pos);

// A gloss split into the definition and the quoted examples that follow it ("; " before each).
void splitGloss(QStringView gloss, QString *definition, QStringList *examples);

// The base forms on an exception line: every field after the first (the inflected form).
QByteArrayList exceptionBases(QByteArrayView line);

} // namespace wordnet
