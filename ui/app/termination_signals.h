#pragma once
class QWidget;

// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C in a terminal) close the main window
// the normal way, so the preferences are saved and the program exits with status 0.
void closeOnTerminationSignals(QWidget *mainWindow);
