#pragma once
// What every benchmark sets before its application object exists: the offscreen platform and a
// preferences folder of its own, removed at the end, so no run touches the user's files.
#include <QTemporaryDir>

class OffscreenSession
{
public:
    OffscreenSession()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }
    QString filePath(const QString &name) const { return m_config.filePath(name); }
    QString path() const { return m_config.path(); }

private:
    QTemporaryDir m_config;
};
