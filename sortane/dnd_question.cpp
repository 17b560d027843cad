/*
 * Loads a drag-and-drop question from its ini file and decides whether a set of placements solves
 * it. `load_question` reads the numbered entries, settles the background and the expected targets,
 * and lets `fault_of` look for what would make the question unusable. A fault comes back as a
 * failure that names the file, with an empty question. `is_solved` relies on the slots without an
 * item being marked `not_graded` during loading.
 */
#include "sortane/dnd_question.h"

#include "platform/companion.h"
#include "platform/files.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// A missing key and an empty value look alike to the callers: both give an empty string.
QString value_of(const IniFile& ini, const QString& key, int index)
{
    return ini.value("Question", key + QString::number(index)).value_or("");
}

/// The first empty value ends a list.
std::vector<DndEntry> read_entries(const IniFile& ini, const char* key, int most, const char* picture_pattern,
                                   const QString& folder)
{
    // The value's own text decides whether it is a picture, and case counts: "a.gif" becomes a
    // path in `folder`, while "a.GIF" stays a text.
    const QRegularExpression picture_name(picture_pattern);
    std::vector<DndEntry> entries;
    for (int index = 0; index < most && !value_of(ini, key, index).isEmpty(); ++index) {
        const QString text = value_of(ini, key, index);
        entries.push_back({text, text.contains(picture_name) ? folder + text : QString()});
    }
    return entries;
}

// Returns the first fault found, worded to follow the file's name in the message, or an empty
// string when there is none.
QString fault_of(const item_record& question, const PictureCheck& cannot_show)
{
    if (question.items.empty() || question.targets.empty())
        return "it has no items or no targets";
    for (const auto* entries : {&question.items, &question.targets}) {
        for (const DndEntry& entry : *entries) {
            // Comes before the file is looked for, so `cannot_show` is not called here for a name
            // that is not plain.
            if (!entry.picture.isEmpty() && !is_plain_file_name(entry.text))
                return "the picture " + entry.text + " is not in the program folder";
            if (entry.picture.isEmpty())
                continue;
            if (!QFile::exists(entry.picture))
                return "the picture " + entry.text + " is missing";
            if (const QString fault = cannot_show(entry.picture); !fault.isEmpty())
                return "the picture " + entry.text + ' ' + fault;
        }
    }
    // For the background only the name can be a fault; a missing or unreadable picture merely
    // leaves the window without one.
    if (question.picture_name && !question.picture_name->isEmpty() && !is_plain_file_name(*question.picture_name))
        return "the picture " + *question.picture_name + " is not in the program folder";
    for (int item = 0; item < std::ssize(question.items); ++item) {
        const int target = question.expected_targets[item];
        // With three targets, 0, 1, 2 and `not_graded` pass, while 3 and -1 are faults.
        if (target != not_graded && (target < 0 || target >= std::ssize(question.targets)))
            return QString("Sanswer%1 names no target").arg(item);
    }
    return {};
}

} // namespace

LoadedQuestion load_question(const QString& folder, const QString& key, const PictureCheck& cannot_show)
{
    const auto [ini, failure] = read_task_file(folder, key + ".ini");
    if (failure)
        return {{}, failure};

    item_record question{.items = read_entries(ini, "Stext", max_items, R"(\.(gif|bmp))", folder),
                         .targets = read_entries(ini, "Dtext", max_targets, R"(\.(gif|bmp).{0,3}$)", folder),
                         .picture_name = ini.value("Question", "PictureName"),
                         .background = {}};
    // As when the window could not load it, the window then has no background, and nothing is said.
    if (question.picture_name && !question.picture_name->isEmpty() && is_plain_file_name(*question.picture_name) &&
        QFile::exists(folder + *question.picture_name) && cannot_show(folder + *question.picture_name).isEmpty())
        question.background = folder + *question.picture_name;
    // A slot without an item cannot be placed, so it is not graded whatever the file says.
    question.expected_targets.fill(not_graded);
    // `toInt` clears this for an empty or non-numeric value, and the loop stops there. The 0 that
    // it then returns is not used, because the question is refused below.
    bool targets_given = true;
    for (int item = 0; item < std::ssize(question.items) && targets_given; ++item)
        question.expected_targets[item] = value_of(ini, "Sanswer", item).toInt(&targets_given);

    // Only its presence and length are checked: "123" passes and "1234" does not.
    const auto number = ini.value("Question", "Quesnum");
    // A file that is cut off after an item's text lacks that item's target.
    const QString fault = !number || number->size() > 3 ? "Quesnum is missing or too long"
                          : !targets_given              ? "an item has no Sanswer"
                                                        : fault_of(question, cannot_show);
    // A single fault refuses the whole question, so the caller gets no half-filled one.
    if (!fault.isEmpty())
        return {{}, Failure{EINVAL, folder + key + ".ini: " + fault}};
    return {question, {}};
}

// An ungraded item may lie anywhere or nowhere. Expecting 2, 999, 0, 999, the placements 2, none,
// 0, 1 solve the question. A graded item that is not placed fails, since an empty optional equals
// no number.
bool is_solved(const item_record& question, const Placements& placements)
{
    for (int item = 0; item < max_items; ++item) {
        if (question.expected_targets[item] != not_graded && placements[item] != question.expected_targets[item])
            return false;
    }
    return true;
}
