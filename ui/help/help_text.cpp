/*
 * Holds the help text as one raw string and hands it out as a QString that is built once, with
 * each line end turned into a carriage return. Each paragraph is a single line, and a blank line
 * separates paragraphs. Each heading is a line of its own ending in a colon. The heading offsets
 * in kHeadings count characters of this text, so any change to the wording before a heading moves
 * that heading, and the offsets must follow.
 */
#include "ui/help/help_text.h"

namespace helptext {

namespace {

// One paragraph per line; the line ends become carriage returns in text().
constexpr const char *kSource = R"help(Introduction:
Tilewise Aid helps players of lettered-tile word games find valid words to play. With it you can practise finding words that start with a letter of your choice, list every word that can be made with the tiles on your rack, and list every word of two, three, four, five, six or seven letters.

The main window can be dragged anywhere on the screen. Tilewise Aid remembers where you left it and opens it at the same place the next time it starts.

Find Words Starting with a Particular Letter:
Choose a letter in the drop-down list under "Letter" and press "New". Tilewise Aid takes a random word that starts with that letter from its built-in dictionary, mixes up its letters and shows them in "Scrambled Letters".

Type a word made from those letters into "Your Word" and press "Enter" (or the Return key). The word goes into the table only if it starts with the chosen letter, uses only the scrambled letters, each no more often than it appears there, and is in the dictionary; otherwise the line under the buttons says why it was turned down. Press Return once more, or "Clear", to empty "Your Word" for the next try.

The same word cannot be entered twice. The number under the table counts the words you have found.

You may choose another letter and press "New" at any time to start again with a fresh set of scrambled letters.

Peek at the Unscrambled Word:
Press "Hint 1" to see the unscrambled word, in red under the scrambled letters, for one second.

Find All Words in the Full Dictionary that can made with the "Scrambled Letters":
Press "Hint 2". The table then lists every word in the dictionary, whatever its first letter, that can be made from the scrambled letters, and shows how many there are.

Find All Words with Two (Three, Four, Five, Six or Seven) Letters in the Full Dictionary:
Press the matching button on the right, from "2 Letter Words" to "7 Letter Words". The table lists every word of that length and shows how many there are.

Find All Words in the Full Dictionary that can be Made with your Tiles:
Press "Use My Tiles", type the letters of your tiles into the (blue) "My Tiles" field and press "Enter". The table lists every word in the dictionary that those tiles can make, using each tile at most once. Press "New" to go back to the puzzle.

Note:
While a word in the table is selected, typing a letter scrolls the table to the first word that starts with that letter, which makes it quick to get around a long list. If no word starts with that letter, the table stays where it is.

Built-in Dictionary:
The dictionary holds 51,949 words of two to seven letters. Choose "Show Maintenance" in the "Word Maintenance" menu to change it: type a word into the field and press "Add Word" to add it, select a word and press "Delete Selected Word" to remove it, or press "Use Default Word Set" to go back to the original list. Every change is saved at once, and the game uses the changed list as soon as the "Maintenance" window is closed.

Sound:
A laser sound plays each time a word is accepted. Turn it on or off with "On" and "Off" in the "Sound" menu; Tilewise Aid remembers the setting from one run to the next.

Help:
Choose "Print Help" in the "File" menu to print this help text.

Icon Credit:
The Tilewise Aid icon was designed by the Tilewise Team.)help";

} // namespace

// The first call builds the string. Every later call returns a reference to the same one, which
// lives until the program ends.
const QString &text()
{
    // Each '\n' becomes exactly one '\r', so the length and every offset stay as they are in
    // kSource. A first line of 300 characters has its line end at offset 300 and the next line's
    // first character at 301. The raw string opens straight after its delimiter and closes right
    // after the last word, so there is no line end at either end of the text.
    static const QString help =
        QString::fromUtf8(kSource).replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return help;
}

} // namespace helptext
