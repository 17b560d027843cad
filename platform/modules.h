#pragma once

#include "platform/failure.h"

#include <QByteArray>
#include <QString>

#include <chrono>

class QTextDocument;
class QUrl;
class QWidget;

// Networking and printing each pull in large libraries that a start of the program would wait for. They live in modules
// beside the program, loaded when first needed. Each module exports `module_table`, a C function that returns its
// table; program and modules are built together, so they agree on the tables.

struct NetworkModule {
    QByteArray (*fetch)(const QUrl& address, std::chrono::milliseconds time_out);
};

struct PrintingModule {
    MaybeFailure (*print)(QWidget* owner, const QTextDocument& document);
};

/// Null, after a warning on the error output, if the module cannot be loaded.
const NetworkModule* network_module();
const PrintingModule* printing_module();

/// Where the modules are looked for: the program's folder, unless a host that lives elsewhere, such as the tests, says.
void set_module_folder(const QString& folder);
