#pragma once
// The names of the menu bars, menus and menu items. Each is the object name of its QMenuBar,
// QMenu or QAction: handlers are bound to items and code finds items by these names, so a name
// is written once, here.
#include <QLatin1String>

namespace menuname {

inline constexpr QLatin1String MenuBar1{"MenuBar1"}; // the main window's
inline constexpr QLatin1String MenuBar2{"MenuBar2"}; // the help window's

inline constexpr QLatin1String FileMenu{"FileMenu"};
inline constexpr QLatin1String FilePrintHelp{"FilePrintHelp"};
inline constexpr QLatin1String FileQuit{"FileQuit"};

inline constexpr QLatin1String EditMenu{"EditMenu"};
inline constexpr QLatin1String EditUndo{"EditUndo"};
inline constexpr QLatin1String UntitledMenu1{"UntitledMenu1"}; // separator after Undo
inline constexpr QLatin1String EditCut{"EditCut"};
inline constexpr QLatin1String EditCopy{"EditCopy"};
inline constexpr QLatin1String EditPaste{"EditPaste"};
inline constexpr QLatin1String EditClear{"EditClear"};
inline constexpr QLatin1String UntitledMenu0{"UntitledMenu0"}; // separator before Select All
inline constexpr QLatin1String EditSelectAll{"EditSelectAll"};

inline constexpr QLatin1String SoundMenu{"SoundMenu"};
inline constexpr QLatin1String SoundOn{"SoundOn"};
inline constexpr QLatin1String SoundOff{"SoundOff"};

inline constexpr QLatin1String WordMaintenanceMenu{"WordMaintenanceMenu"};
inline constexpr QLatin1String WordMaintenanceShowMaintenance{"WordMaintenanceShowMaintenance"};
inline constexpr QLatin1String WordMaintenanceImportWords{"WordMaintenanceImportWords"};
inline constexpr QLatin1String WordMaintenanceExportWordList{"WordMaintenanceExportWordList"};

inline constexpr QLatin1String SearchMenu{"SearchMenu"};
inline constexpr QLatin1String SearchFindWords{"SearchFindWords"};
inline constexpr QLatin1String SearchDefineWord{"SearchDefineWord"};
inline constexpr QLatin1String UntitledSearch0{"UntitledSearch0"}; // separator before Show Scores
inline constexpr QLatin1String SearchShowScores{"SearchShowScores"};

inline constexpr QLatin1String CheckforUpdateMenu{"CheckforUpdateMenu"};
inline constexpr QLatin1String CheckforUpdateCheckNow{"CheckforUpdateCheckNow"};

inline constexpr QLatin1String HelpMenu{"HelpMenu"};
inline constexpr QLatin1String HelpShowHelp{"HelpShowHelp"};
inline constexpr QLatin1String HelpAboutBox{"HelpAboutBox"};

} // namespace menuname
