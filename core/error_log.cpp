/*
 * Formats a failure as one UTF-8 line and appends it to the log.
 */
#include "core/error_log.h"

#include "platform/files.h"

void log_error(const QString& folder, const QDateTime& when, Origin origin, const Failure& failure)
{
    // No separator follows the source: "session" and failure 5 give "session5".
    const QByteArray line = (when.toString("yyyy-MM-dd HH:mm:ss") + " - " + origin.procedure + "() - " + origin.source +
                             QString::number(failure.number) + " - " + failure.description + " - \r\n")
                                .toUtf8();
    // A returned failure means that the line was not written.
    if (append_to_file(folder + "error.log", line))
        qWarning("%s", line.trimmed().constData());
}
