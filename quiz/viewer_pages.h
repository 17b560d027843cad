#pragma once

// The pages that the diagram and exhibit viewers show.

#include "core/engine_state.h"
#include "platform/failure.h"

/// A picture of the data folder, centred.
QString diagram_page(const Paths& paths, const QString& name);

/// A text file as it stands, in a fixed-width font.
QString exhibit_page(const QByteArray& text);

/// What a viewer shows instead of a file that could not be read.
QString unreadable_page(const Failure& failure);
