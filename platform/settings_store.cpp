#include "platform/settings_store.h"

#include <QSettings>
#include <QStandardPaths>

SettingsSection::SettingsSection(QString application, QString section)
    : application(std::move(application)), section(std::move(section))
{
}

QString SettingsSection::read(const QString& key, const QString& fallback) const
{
    return QSettings(file(), QSettings::IniFormat).value(section + '/' + key, fallback).toString();
}

MaybeFailure SettingsSection::write(const Entries& entries) const
{
    QSettings settings(file(), QSettings::IniFormat);
    for (const auto& [key, value] : entries)
        settings.setValue(section + '/' + key, value);
    settings.sync();
    // A damaged line is reported as a format error although the entries were written, and that status hides any other.
    if (settings.status() == QSettings::AccessError || !settings.isWritable())
        return Failure{QSettings::AccessError, file() + ": the settings file cannot be written"};
    return {};
}

QString SettingsSection::file() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kavlo/" + application + ".ini";
}
