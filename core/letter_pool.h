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

private:
    std::array<int, 26> m_ascii{};             // counts of a..z
    std::vector<std::pair<char32_t, int>> m_other; // every other (case-folded) character
};

bool letterPoolTest(QStringView word, QStringView letters);
