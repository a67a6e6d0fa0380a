#pragma once
// Putting the rows of a large word list in order with four bytes a row: the rows stay where
// they are, and only their numbers (row numbers, or offsets into a buffer) are sorted.
#include <QByteArrayView>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace roworder {

// The order of wordstore::rowLessThan as a three-way comparison (negative, zero, positive),
// without a string made for rows that hold only ASCII where they differ.
int compareRows(QByteArrayView a, QByteArrayView b);

// Sorts items with less; progress is asked now and then with the share done, and when it
// returns false the sort stops (the items are then in no particular order) and false is
// returned.
template <typename T, typename Less>
bool sortStoppable(std::vector<T> &items, Less less,
                   const std::function<bool(double)> &progress = {})
{
    struct Stopped
    {
    };
    // A sort makes about n log2 n comparisons; the share is counted from them.
    const double expected =
        std::max(1.0, double(items.size()) * std::log2(double(items.size()) + 1));
    quint64 compared = 0;
    const auto counted = [&](const T &a, const T &b) {
        if (progress && (++compared & 0x3FFFF) == 0 &&
            !progress(std::min(0.99, double(compared) / expected)))
            throw Stopped{}; // the only way out of std::sort; no memory is held by it
        return less(a, b);
    };
    try {
        std::sort(items.begin(), items.end(), counted);
    } catch (const Stopped &) {
        return false;
    }
    return true;
}

// Sorts the numbers by the rows that rowAt(number) gives, in rowLessThan's order; numbers whose
// rows are equal keep their own order. false: stopped (see sortStoppable).
template <typename RowAt>
bool sortRows(std::vector<quint32> &numbers, RowAt rowAt,
              const std::function<bool(double)> &progress = {})
{
    return sortStoppable(
        numbers,
        [&rowAt](quint32 a, quint32 b) {
            const int order = compareRows(rowAt(a), rowAt(b));
            return order != 0 ? order < 0 : a < b;
        },
        progress);
}

} // namespace roworder
