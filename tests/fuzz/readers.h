#pragma once

#include <QByteArray>

/// Hands the bytes to one of the readers of outside input. The first byte says which: "i" INI files, "r" results files,
/// "p" pages, "c" router commands. Needs a QApplication.
void feed_reader(const QByteArray& input);
