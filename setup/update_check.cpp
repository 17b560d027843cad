/*
 * Fetches the site's version text, keeps a quoted copy and compares its last line with the
 * program's release.
 */
#include "setup/update_check.h"

#include "core/text.h"
#include "platform/fetch.h"
#include "platform/files.h"

#include <QRegularExpression>

UpdateOutcome compare_releases(const QByteArray& version_text, const QString& release)
{
    // A digit must follow the point: "5" and "4.1" pass, "4.x" and an empty text do not.
    static const QRegularExpression release_number(R"(^\d+(\.\d|$))");
    const QString text = QString::fromUtf8(version_text).remove('"').trimmed();
    const QString site_release = text.section('\n', -1).trimmed();
    if (text.contains('<') || !site_release.contains(release_number))
        return UpdateOutcome::no_connection;
    if (leading_number(site_release) > leading_number(release))
        return UpdateOutcome::update_available;
    // No release as early as this was ever published on the site.
    return site_release > "4.0" ? UpdateOutcome::up_to_date : UpdateOutcome::no_connection;
}

UpdateOutcome check_for_upgrade(const EngineState& state, std::chrono::milliseconds time_out)
{
    const QByteArray version_text = fetch(state.paths.site + "/Version.txt", time_out);
    // The comparison uses the fetched text and not this copy, so a failed write changes no
    // outcome.
    std::ignore = write_file(state.paths.app_path + "Version.txt", '"' + version_text + "\"\r\n");
    return compare_releases(version_text, state.header.release);
}
