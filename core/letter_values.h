#pragma once
// What each letter scores, and a word's score: the sum of its letters' values, where a letter
// that a blank fills scores nothing. Letters compare case-folded, so "A" scores as "a".
#include <QByteArrayView>
#include <QStringView>

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace board {

// Values beyond this are taken as this: the sum of a long word's values stays far from any
// overflow.
inline constexpr int kMaxLetterValue = 1000;

class LetterValues
{
public:
    // The common English tile set: a e i l n o r s t u 1; d g 2; b c m p 3; f h v w y 4; k 5;
    // j x 8; q z 10; every other letter 0.
    LetterValues();

    int value(char32_t letter) const;
    // Any character, a to z or beyond; clamped to 0 .. kMaxLetterValue.
    void setValue(char32_t letter, int value);
    // Every letter with a value of its own: a to z, then each other character that was set,
    // in code point order (case-folded).
    std::vector<std::pair<char32_t, int>> values() const;

    // A word's score; the characters at blanks (positions in characters) score 0.
    qint64 score(QByteArrayView row, std::span<const quint32> blanks = {}) const;
    qint64 score(QStringView word, std::span<const quint32> blanks = {}) const;

    bool operator==(const LetterValues &other) const = default;

private:
    qint64 score(std::span<const char32_t> folded, std::span<const quint32> blanks) const;

    std::array<int, 128> m_ascii{};                 // by character: both cases of a to z
    std::vector<std::pair<char32_t, int>> m_others; // beyond a to z, case-folded, sorted
};

} // namespace board
