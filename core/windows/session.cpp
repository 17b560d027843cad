/*
 * Gives windows one way to show messages, report failures, open files and ask for the mail
 * address. Failures pass through check, which logs them before telling the user, or through log
 * alone when no message is wanted.
 */
#include "core/windows/session.h"

#include "core/user_settings.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>

void Session::tell(QWidget* owner, const QString& text, const QString& title) const
{
    desktop.tell(owner, text, title);
}

bool Session::check(const MaybeFailure& failure, QWidget* owner, const QString& consequence, Origin origin) const
{
    log(failure, origin);
    if (failure)
        tell(owner, consequence + "\n\n" + failure->description);
    // True means success, the reverse of testing the failure itself.
    return !failure;
}

bool Session::check_settings(const MaybeFailure& failure, QWidget* owner, Origin origin) const
{
    return check(failure, owner, "Your settings could not be saved.", origin);
}

void Session::log(const MaybeFailure& failure, Origin origin) const
{
    if (failure)
        log_error(state.paths.user_dir, now(), origin, *failure);
}

void Session::shell_open(QWidget* owner, const QUrl& target) const
{
    // The handler may run after the owner is gone. The guarded pointer is then null, and the
    // message appears without an owner. The session itself must still exist.
    const auto failed = [this, owner = QPointer<QWidget>(owner)](const MaybeFailure& failure) {
        check(failure, owner, "This could not be opened.", {"shell_open", "session"});
    };
    // The same handler serves a failure returned at once and one reported later.
    failed(desktop.shell_open(target, failed));
}

void Session::open_file(QWidget* owner, const QString& path) const
{
    // A relative path would not make a complete file address.
    shell_open(owner, QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString Session::ask_email(QWidget* owner) const
{
    QString address = desktop.ask(owner, "Please Enter your Email Address.", "Web Based Mail", load_email());
    // An empty answer leaves the stored address in force, which may itself be empty.
    if (address.isEmpty())
        return load_email();
    // The address is returned even if saving fails, so it still serves this time.
    check_settings(save_email(address), owner, {"ask_email", "session"});
    return address;
}
