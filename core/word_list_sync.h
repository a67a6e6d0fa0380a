#pragma once
// Two copies of the program (or the player's text editor) may change the word-list file between
// two edits of this one. An edit then applies to the list as it stands on disk, so that no word
// saved by the other writer is dropped.
#include "core/word_store.h"

#include <QString>

#include <optional>

namespace wordstore {

// What tells one version of a file from another: every save replaces the file (a new inode),
// and an editor that writes in place changes its size or times.
struct FileIdentity
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileIdentity &) const = default;
};

// The identity of the file at path, following links (exists false when there is none).
FileIdentity fileIdentity(const QString &path);

// A single edit that the player makes to the word list (Word Maintenance's Add and Delete;
// Use Default Word Set and an import replace the whole list another way).
struct WordListEdit
{
    enum class Kind { Add, Delete };
    Kind kind = Kind::Add;
    QString word;       // the word added or deleted
    qsizetype row = -1; // a deleted word's row in the list it was chosen from, when known
};

// A list after an edit, and the one row that changed (-1 when rows moved or were replaced:
// a first sort, or the file's list read again).
struct EditResult
{
    WordStore words;
    qsizetype row = -1;
};

// words with the edit applied, kept sorted as the word list is kept: a word added
// in order, the row holding a deleted word removed (its given row when that still holds it,
// else the first that does; nothing when none does).
EditResult applyEdit(const WordStore &words, const WordListEdit &edit);

// The list to save after an edit. seen: the file as this copy last read or wrote it; now: as
// it is. When they differ, the edit applies to onDisk (the file read again; nullopt when it
// could not be read, and then also to own), else to own, this copy's list.
EditResult listAfterEdit(const FileIdentity &seen, const FileIdentity &now, const WordStore &own,
                         const std::optional<WordStore> &onDisk, const WordListEdit &edit);

} // namespace wordstore
