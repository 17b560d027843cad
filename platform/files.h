#pragma once

#include "platform/failure.h"

#include <QByteArray>

struct FileContents {
    QByteArray bytes;
    MaybeFailure failure;
};

[[nodiscard]] FileContents read_file(const QString& path);

/// The same, but a file of more than `most_bytes` is not read: it is a failure that says how large it is.
[[nodiscard]] FileContents read_file(const QString& path, qint64 most_bytes);

/// Replaces the file whole or not at all, even if the process dies half-way.
[[nodiscard]] MaybeFailure write_file(const QString& path, const QByteArray& bytes);

/// Adds the bytes at the end of the file, which is made if it is missing.
[[nodiscard]] MaybeFailure append_to_file(const QString& path, const QByteArray& bytes);

/// Whether a new file of these bytes can be made in `folder`, as replacing a file whole needs. What it tries is removed
/// at once and never waits for the disk.
[[nodiscard]] MaybeFailure try_new_file_in(const QString& folder, const QByteArray& bytes);

/// Removes the file in every letter case in which it exists. A file that is not there is no failure.
[[nodiscard]] MaybeFailure remove_file(const QString& path);

/// The existing file whose name differs from `path` in letter case at most, or else `path` itself.
/// Programs that exchange a file do not agree on its spelling: "out.ini" and "OUT.ini" are one file.
QString in_any_case(const QString& path);

/// The host's file name for a program: "Sortane" here, "Sortane.exe" where programs carry that ending.
QString program_file(const QString& path);

/// The folder of the running program, with a trailing separator.
QString program_folder();

/// Whether a name from outside can be put after a folder without leaving that folder.
bool is_plain_file_name(const QString& name);
