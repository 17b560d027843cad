/*
 * Hands the request to the network module, and returns empty bytes where that module cannot be
 * loaded.
 */
#include "platform/fetch.h"

#include "platform/modules.h"

QByteArray fetch(const QUrl& address, std::chrono::milliseconds time_out)
{
    const NetworkModule* network = network_module();
    return network ? network->fetch(address, time_out) : QByteArray();
}
