#pragma once
// Definitions from WordNet's database files on this machine (Debian's package wordnet-base),
// read where they lie: the sorted index files by binary search, the data files by the offsets
// that the index gives, the exception lists for inflected forms. Nothing is loaded whole; the
// files stay open while the database lives. A lookup only reads, so one database may serve
// several threads.
#include "core/line_file.h"
#include "core/wordnet_definition.h"

#include <QString>

#include <array>
#include <memory>

namespace wordnet {

// The Debian package that holds the data.
inline constexpr char kDataPackage[] = "wordnet-base";

// Where WordNet's own tools look: WNSEARCHDIR when set, else Debian's /usr/share/wordnet.
QString dataFolder();

// Whether folder holds the index and data files of all four parts of speech.
bool isInstalled(const QString &folder = dataFolder());

// Why definitions are missing, for a tooltip or a status line: the package to install.
QString missingDataText();

class Database
{
public:
    // nullptr when the data is not installed in folder (see isInstalled). The exception lists
    // are optional: without them irregular forms such as "geese" are simply not found.
    static std::unique_ptr<Database> open(const QString &folder = dataFolder());
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // The senses of word in every part of speech, under the word itself and under its base
    // forms. Case, blanks between words and "_" or "-" do not matter. A word that is not found,
    // too long or unreadable in damaged files gives a definition without entries.
    Definition define(const QString &word) const;

    struct Files
    {
        std::unique_ptr<LineFile> index;
        std::unique_ptr<LineFile> data;
        std::unique_ptr<LineFile> exceptions; // may be missing
    };

private:
    Database() = default;
    std::array<Files, 4> m_files; // in the order of kPartsOfSpeech
};

} // namespace wordnet
