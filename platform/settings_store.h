#pragma once

#include "platform/failure.h"

#include <QList>

/// The text without the lines that QSettings would read together with the next one.
QByteArray without_broken_lines(const QByteArray& text);

/// One section of the user's settings, kept as strings in `<config folder>/kavlo/<application>.ini`.
class SettingsSection {
public:
    using Entries = QList<std::pair<QString, QString>>;

    SettingsSection(QString application, QString section);

    QString read(const QString& key, const QString& fallback = {}) const;

    /// The entries are on disk when this returns, all of them or none.
    [[nodiscard]] MaybeFailure write(const Entries& entries) const;

private:
    QString file() const;

    QString application;
    QString section;
};
