/*
 * Loads the network and printing modules on first demand and keeps their tables. Each outcome is
 * kept for the life of the process, a null one too, so the folder must be set before the first
 * request.
 */
#include "platform/modules.h"

#include "platform/files.h"

#include <QLibrary>

namespace {

QString& module_folder()
{
    static QString folder;
    return folder;
}

template <class Table>
const Table* load(const char* name)
{
    // The library stays loaded when `library` goes out of scope, so the table's address remains
    // valid.
    QLibrary library((module_folder().isEmpty() ? program_folder() : module_folder()) + name);
    using Entry = const Table* (*)();
    if (const auto entry = reinterpret_cast<Entry>(library.resolve("module_table")))
        return entry();
    qWarning("%s", qPrintable(library.errorString()));
    return nullptr;
}

} // namespace

const NetworkModule* network_module()
{
    static const auto* const module = load<NetworkModule>("kavlo_network.so");
    return module;
}

const PrintingModule* printing_module()
{
    static const auto* const module = load<PrintingModule>("kavlo_printing.so");
    return module;
}

void set_module_folder(const QString& folder)
{
    // The module's name is put directly after this, so the folder needs its trailing separator.
    module_folder() = folder;
}
