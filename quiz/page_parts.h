#pragma once

// The pieces of HTML that the question page and the answer page have in common.

#include "core/engine_state.h"

/// A file of the data folder, as a page refers to it.
QString in_data_dir(const Paths& paths, const QString& name);

/// Makes the first picture of a bank's text come from the data folder.
QString with_picture_path(QString text, const Paths& paths);

QString style_block(const DisplaySettings& display);

/// A link whose id is `exhibit_id(slot)`.
QString exhibit_link(int slot);
QString exhibit_id(int slot);

/// Each picture under its heading; nothing if the question has none.
QString diagram_section(const question_record& question, const Paths& paths);

/// The online tutor's player or link; nothing if the question names no clip.
QString tutor_section(const question_record& question, const EngineState& state);

QString html_media_object(const QString& address);
