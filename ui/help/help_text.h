#pragma once
// The help window's text and the fixed table of its heading lines.
#include <QString>
#include <array>

namespace helptext {

struct HeadingRange
{
    int start;  // 0-based character offset of the heading line
    int length; // the whole line, colon included
};

// The eleven headings of the help text, in order. The ranges match text() exactly; a test checks
// them whenever the wording changes.
inline constexpr std::array<HeadingRange, 11> kHeadings{{
    {0, 13},
    {460, 45},
    {1348, 29},
    {1475, 81},
    {1727, 89},
    {1973, 71},
    {2291, 5},
    {2532, 20},
    {2982, 6},
    {3160, 5},
    {3231, 12},
}};

// The help text: lines separated by a single carriage return, none after the last line.
const QString &text();

} // namespace helptext
