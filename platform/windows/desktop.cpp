#include "platform/windows/desktop.h"

#include "platform/modules.h"

#ifndef __linux__
#error "A program that this one starts is ended with it by a call of Linux's own (prctl), which this system lacks."
#endif

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

struct KeptProcess : QProcess {
    using QProcess::QProcess;
    ~KeptProcess() override
    {
        kill();
        waitForFinished();
    }
};

/// QProcess keeps the system's reason to itself; what it most likely was can be seen from the program's file.
int reason_not_started(const QString& program)
{
    const QFileInfo file(program.contains('/') ? program : QStandardPaths::findExecutable(program));
    return !file.exists() ? ENOENT : !file.isExecutable() ? EACCES : ENOEXEC;
}

QString or_program_name(const QString& title)
{
    return title.isEmpty() ? QApplication::applicationName() : title;
}

/// A window manager shortens a title that is wider than its window, and a box of a short text is narrow. The frame's
/// own font is not known here, so a bold one of the program's size stands for it, beside room for the frame's buttons.
void make_room_for_title(QMessageBox& box)
{
    constexpr int frame_buttons = 110;
    QFont font = box.font();
    font.setBold(true);
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + frame_buttons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

int run_box(QWidget* owner, QMessageBox::Icon icon, const QString& text, const QString& title,
            QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, or_program_name(title), text, buttons, owner);
    box.setTextFormat(Qt::PlainText);
    make_room_for_title(box);
    return box.exec();
}

} // namespace

void Desktop::tell(QWidget* owner, const QString& text, const QString& title)
{
    run_box(owner, QMessageBox::Information, text, title, QMessageBox::Ok);
}

bool Desktop::confirm(QWidget* owner, const QString& text, const QString& title, Choice choice)
{
    const auto agree = choice == Choice::yes_no ? QMessageBox::Yes : QMessageBox::Ok;
    const auto refuse = choice == Choice::yes_no ? QMessageBox::No : QMessageBox::Cancel;
    return run_box(owner, QMessageBox::Question, text, title, agree | refuse) == agree;
}

QString Desktop::ask(QWidget* owner, const QString& prompt, const QString& title, const QString& text)
{
    return QInputDialog::getText(owner, or_program_name(title), prompt, QLineEdit::Normal, text);
}

MaybeFailure Desktop::shell_open(const QUrl& target, std::function<void(const Failure&)> failed_later)
{
    // A mail or web link is named without the text that it carries.
    const QString name =
        target.isLocalFile() ? target.toLocalFile() : target.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (target.isLocalFile() && !QFileInfo::exists(target.toLocalFile()))
        return Failure{ENOENT, name + ": no such file"};

    // The desktop's opener tells by its exit code whether it found a program: it may wait for that program to end,
    // so it is not waited for here. A local file goes by its absolute path, which cannot be taken for an option.
    auto* opener = new QProcess(qApp);
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, name, failed_later = std::move(failed_later)](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status == QProcess::NormalExit && code != 0)
                             failed_later(Failure{ENOTSUP, name + ": there is no program on this desktop to open it"});
                     });
    opener->start("xdg-open", {target.isLocalFile() ? target.toLocalFile() : target.toString(QUrl::FullyEncoded)});
    if (!opener->waitForStarted()) {
        Failure failure{reason_not_started("xdg-open"),
                        name + ": the desktop's opener (xdg-open) could not be started"};
        delete opener;
        return failure;
    }
    return {};
}

MaybeFailure Desktop::start_program(const QString& program, const QStringList& arguments, const QString& folder,
                                    QObject& keeper)
{
    auto* process = new KeptProcess(&keeper);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setWorkingDirectory(folder);
    // Nor does it outlive this process, killed or not: the task that it would answer is gone.
    // Where the system will not end it with us, it does not run at all, and the child tells why through a pipe that
    // its start of the program closes: QProcess would count a child that ends before that start as started.
    int refusal[2] = {-1, -1};
    if (pipe2(refusal, O_CLOEXEC) != 0)
        return Failure{errno, program + ": " + qt_error_string(errno)};
    process->setChildProcessModifier([parent = getpid(), told = refusal[1]] {
        const int reason = prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 ? errno : getppid() != parent ? ESRCH : 0;
        if (reason != 0) {
            [[maybe_unused]] const ssize_t written = write(told, &reason, sizeof reason);
            _exit(EXIT_FAILURE);
        }
    });
    process->start(program, arguments);
    const bool started = process->waitForStarted();
    close(refusal[1]);
    int reason = 0;
    ssize_t got = 0;
    do
        got = started ? read(refusal[0], &reason, sizeof reason) : 0;
    while (got < 0 && errno == EINTR);
    close(refusal[0]);
    if (!started)
        return Failure{reason_not_started(program), program + ": " + process->errorString()};
    if (got == static_cast<ssize_t>(sizeof reason)) {
        delete process;
        return Failure{
            reason, program + ": the system would not end it together with this program: " + qt_error_string(reason)};
    }
    return {};
}

MaybeFailure Desktop::print(QWidget* owner, const QTextDocument& document)
{
    const PrintingModule* printing = printing_module();
    if (!printing)
        return Failure{ENOENT, "printing is not available: a part of this program is missing"};
    return printing->print(owner, document);
}

void close_windows_titled(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowTitle().contains(title))
            window->close();
    }
}
