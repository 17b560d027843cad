#pragma once

// Every reader of what comes from outside the program: files that users, installers, the maker's site or the companion
// programs leave, and command lines. An input's first byte says which reader gets the rest; an input that has files of
// several kinds separates them with a form feed. A reader that breaks a rule that it must keep aborts the process.

#include <QByteArray>

#include <span>

struct Reader {
    char tag;
    const char* name; ///< Also the folder of tests/fuzz/inputs that holds its cases.
    void (*feed)(const QByteArray& bytes);
};

std::span<const Reader> readers();

/// Hands the input to the reader that its first byte names, and returns that reader; none for an unknown tag.
/// Needs a QApplication and a Sandbox, and leaves files in the current folder.
const Reader* feed_reader(const QByteArray& input);

// The readers of each part of the programs.
void feed_settings(const QByteArray& bytes);
void feed_history(const QByteArray& bytes);
void feed_branding(const QByteArray& bytes);
void feed_version(const QByteArray& bytes);
void feed_answer_file(const QByteArray& bytes);
void feed_router_report(const QByteArray& bytes);
void feed_command_line(const QByteArray& bytes);
void feed_student_name(const QByteArray& bytes);
void feed_sortane(const QByteArray& bytes);
void feed_velmira(const QByteArray& bytes);
void feed_calvent(const QByteArray& bytes);

namespace fuzz {

/// Aborts, naming the rule, unless it holds.
void require(bool condition, const char* rule);

/// The parts of an input that has files of several kinds; missing parts are empty.
QList<QByteArray> parts(const QByteArray& bytes, qsizetype count);

/// A folder of the current one that stands for the program folder, with a trailing separator.
QString program_folder();

void put_file(const QString& path, const QByteArray& bytes);

} // namespace fuzz
