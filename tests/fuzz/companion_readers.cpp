// The readers of the programs that the practice test starts for single questions.

#include "simulators/dialog_task.h"
#include "simulators/router.h"
#include "simulators/windows/router_console.h"
#include "sortane/dnd_question.h"
#include "sortane/windows/question_picture.h"
#include "tests/fuzz/readers.h"
#include "tests/support/sandbox.h"

#include <QDir>

using fuzz::require;

/// A drag-and-drop question that is shown can be solved, and its pictures are those of the program folder and can be
/// shown. The input's second part is the file "picture.gif" there, which a question may name for any of its pictures.
void feed_sortane(const QByteArray& bytes)
{
    const QString folder = fuzz::program_folder();
    const QList<QByteArray> files = fuzz::parts(bytes, 2);
    fuzz::put_file(folder + "70246Q1.ini", files[0]);
    fuzz::put_file(folder + "picture.gif", files[1]);
    const auto [question, failure] = load_question(folder, "70246Q1", picture_fault);
    if (failure)
        return;

    require(!question.items.empty() && !question.targets.empty(), "a question has items and targets");
    Placements solution;
    for (int item = 0; item < std::ssize(question.items); ++item) {
        const int target = question.expected_targets.at(item);
        require(target == not_graded || (target >= 0 && target < std::ssize(question.targets)),
                "an item belongs on a target that is there");
        if (target != not_graded)
            solution[item] = target;
    }
    require(is_solved(question, solution), "a question can be solved");
    QStringList pictures{question.background};
    for (const auto* entries : {&question.items, &question.targets}) {
        for (const DndEntry& entry : *entries) {
            require(entry.picture.isEmpty() || QFileInfo(QDir::cleanPath(entry.picture)).absolutePath() + '/' == folder,
                    "a picture comes from the program folder");
            pictures << entry.picture;
        }
    }
    for (const QString& picture : pictures) {
        const QSize size = picture.isEmpty() ? QSize() : read_question_picture(picture).picture.size();
        require(picture.isEmpty() || (!size.isEmpty() && size.width() <= 4096 && size.height() <= 4096),
                "a picture that is shown can be read, and fits in memory");
    }
}

/// A dialog task that is shown can be set as it expects.
void feed_velmira(const QByteArray& bytes)
{
    const QString folder = fuzz::program_folder() + "Sims/";
    fuzz::put_file(folder + "50011Q3", bytes);
    const auto [task, failure] = load_dialog_task(folder, "50011Q3");
    if (failure)
        return;

    require(!task.fields.isEmpty(), "a task has fields");
    QStringList expected;
    for (const DialogTask::Field& field : task.fields) {
        require(field.choices.contains(field.expected), "a field can be set as expected");
        expected << field.expected;
    }
    require(is_solved(task, expected), "a task can be solved");
}

/// The router simulator's task, its expected lines and its solution in the current folder, then the answer file with
/// the commands of an earlier console, of which a few hundred are carried out.
void feed_calvent(const QByteArray& bytes)
{
    const QList<QByteArray> files = fuzz::parts(bytes, 4);
    fuzz::put_file("sim.txt", files[0]);
    fuzz::put_file("answers.txt", files[1]);
    fuzz::put_file("sim_showme.txt", files[2]);
    // The commands that an earlier console leaves are carried out again, which takes far longer than reading them.
    fuzz::put_file(fuzz::program_folder() + "OUT.ini", files[3].left(4096));

    const RouterTask task = read_router_task(fuzz::program_folder());
    if (task.failure)
        return;
    FakeDesktop desktop;
    const RouterConsole console(*router_for_lab(""), task, fuzz::program_folder(), desktop);
}
