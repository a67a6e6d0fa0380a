#pragma once
// The letter-pool test: can a word be made from a string of letters, each letter used no more
// often than it occurs there? Whole characters (code points), compared case-insensitively.
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

class LetterPool
{
public:
    explicit LetterPool(QStringView letters);
    bool canMake(QStringView word) const;
    // How many of each letter a to z (either case, after folding) the pool holds.
    const std::array<int, 26> &asciiCounts() const { return m_ascii; }

private:
    std::array<int, 26> m_ascii{};                 // counts of a..z
    std::vector<std::pair<char32_t, int>> m_other; // every other (case-folded) character
};

bool letterPoolTest(QStringView word, QStringView letters);
