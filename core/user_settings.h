#pragma once

#include "core/engine_state.h"
#include "platform/settings_store.h"

// The sections of the settings store. Users' stored settings rely on these names.
SettingsSection quiz_settings();
SettingsSection order_settings();
SettingsSection saver_settings();
SettingsSection test_settings(const QString& test_id);

inline constexpr std::array page_fonts{"Times New Roman", "Arial"};

/// A value that is missing or unusable gives its default.
DisplaySettings load_display_settings();
/// Replaces a stored font family that is none of `page_fonts` by the default.
[[nodiscard]] MaybeFailure repair_font_name();
[[nodiscard]] MaybeFailure save_font(const DisplaySettings& display);
[[nodiscard]] MaybeFailure save_answer_position(AnswerPosition position);
[[nodiscard]] MaybeFailure save_mail_type(MailType type);

QString load_email();
[[nodiscard]] MaybeFailure save_email(const QString& address);
