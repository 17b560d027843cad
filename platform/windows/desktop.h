#pragma once

#include "platform/failure.h"

#include <QStringList>
#include <QUrl>

#include <functional>

class QObject;
class QTextDocument;
class QWidget;

/// Everything that leaves a window for the user's desktop. Tests put their own in its place to answer the boxes.
/// Texts are shown as they are, never as markup; an empty title stands for the program's name.
class Desktop {
public:
    enum class Choice { yes_no, ok_cancel };

    virtual ~Desktop() = default;

    virtual void tell(QWidget* owner, const QString& text, const QString& title);
    virtual bool confirm(QWidget* owner, const QString& text, const QString& title, Choice choice);

    /// The text as the user left it; empty after Cancel.
    virtual QString ask(QWidget* owner, const QString& prompt, const QString& title, const QString& text);

    /// Hands a file, web address or mailto: link to the program that the user has for it. The desktop's opener may
    /// find out only later that it has none: then `failed_later` is called.
    [[nodiscard]] virtual MaybeFailure shell_open(const QUrl& target, std::function<void(const Failure&)> failed_later);

    /// Starts a program in `folder` and does not wait. No shell sees the arguments.
    /// If it still runs when `keeper` is deleted, or when this process ends in any way, it is ended.
    [[nodiscard]] virtual MaybeFailure start_program(const QString& program, const QStringList& arguments,
                                                     const QString& folder, QObject& keeper);

    /// Prints after asking for the printer. Cancelling is no failure.
    [[nodiscard]] virtual MaybeFailure print(QWidget* owner, const QTextDocument& document);
};

/// Closes those of this program's windows whose title contains `title`.
void close_windows_titled(const QString& title);
