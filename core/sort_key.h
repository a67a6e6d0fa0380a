#pragma once
// A short numeric key that orders most words as wordLessThan does without reading them whole.
#include <QStringView>
#include <QtGlobal>

namespace wordstore {

// The case-folded first 16 UTF-16 units of a word, one byte each, packed into two numbers
// (a shorter word is padded with zeros). Where two keys differ, they order the words as
// wordLessThan does; equal keys leave the decision to a full comparison. A unit that folds
// to no ASCII character ranks above every ASCII one, which is all that is known of it, so
// the key ends with 0x80 there.
struct SortKey
{
    quint64 high = 0;
    quint64 low = 0;
    bool operator==(const SortKey &) const = default;
    auto operator<=>(const SortKey &) const = default;
};

SortKey sortKey(QStringView word);

// The same key from a row's bytes when every byte is ASCII; false (key unset) otherwise.
bool asciiSortKey(const char *bytes, qsizetype size, SortKey *key);

} // namespace wordstore
