/*
 * Looks for the user's copy on each call, so a copy added later is found.
 */
#include "core/help_file.h"

#include <QFile>

QString help_file(const Paths& paths)
{
    const QString name = "help.htm";
    return QFile::exists(paths.user_dir + name) ? paths.user_dir + name : paths.app_path + name;
}
