#pragma once
// The preferences file "tilewiseaid.txt": "#name value" directives and "'" comments.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

struct directiveClass
{
    QString name; // lowercase, between "#" and the first blank
    QString text; // everything after the first blank, unchanged
};

namespace prefModule {

inline constexpr const char *kPrefsFileName = "tilewiseaid.txt";

inline QList<directiveClass> gDirectives;
inline qint32 Window1Top = 0;
inline qint32 Window1Left = 0;
inline bool SoundFlag = false;

// Parses the directive block of a file's content (LF, CRLF or CR line ends).
QList<directiveClass> parseDirectives(const QByteArray &content);

// Appends the file's directives to gDirectives; false when path is absent or not openable.
bool extractDirectives(const std::optional<QString> &path);

// Leading decimal number of a field (optional sign, digits), 0 when none, clamped to 32 bits.
qint32 leadingNumber(const QString &field);

// Applies one directive to Window1Top/Window1Left/SoundFlag (unknown names do nothing).
void applyDirective(const directiveClass &directive);

// Reads the preferences file; defaults 150, 150, sound on only when it cannot be opened.
void loadPrefs();

// The two lines that the file holds.
QByteArray prefsFileText(qint32 top, qint32 left, bool sound);

// Replaces the file with the window's current position and SoundFlag. Atomic: on failure
// the previous file stays as it was. Returns whether the file was written.
bool savePrefs(qint32 currentTop, qint32 currentLeft);

// Back to the initial values (for a fresh run, and for tests).
void reset();

} // namespace prefModule
