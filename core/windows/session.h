#pragma once

#include "core/chance.h"
#include "core/engine_state.h"
#include "core/error_log.h"
#include "platform/windows/desktop.h"

#include <QColor>

constexpr QColor kavlo_blue(0x2E, 0x76, 0xAB);
constexpr QColor kavlo_navy(0x14, 0x3A, 0x5C);

/// What every window is given: the shared state and the world outside.
struct Session {
    EngineState& state;
    Desktop& desktop;
    Clock now;
    Random& random;

    void tell(QWidget* owner, const QString& text, const QString& title = {}) const;

    /// True if there was no failure. Otherwise logs it and tells the user `consequence` and the cause.
    bool check(const MaybeFailure& failure, QWidget* owner, const QString& consequence, Origin origin) const;
    bool check_settings(const MaybeFailure& failure, QWidget* owner, Origin origin) const;

    /// For a failure that costs the user nothing.
    void log(const MaybeFailure& failure, Origin origin) const;

    void shell_open(QWidget* owner, const QUrl& target) const;
    void open_file(QWidget* owner, const QString& path) const;

    /// Asks for the user's e-mail address and stores it. An empty answer keeps, and returns, the stored one.
    QString ask_email(QWidget* owner) const;
};
