#pragma once

#include <QUrl>

#include <chrono>

/// The document at `address`, or nothing if there is no connection, no whole answer in time, a certificate that does
/// not verify, an error status or more than a small text. Windows keep repainting meanwhile, but take no input.
QByteArray fetch(const QUrl& address, std::chrono::milliseconds time_out);
