#pragma once

#include "platform/failure.h"

#include <QStringList>

/// A settings dialog that the student has to fill in. Its file has a section [Dialog] with a Title, and sections
/// [Field1], [Field2] ... each with a Label, its Choices joined by "|", the one to Start with and the Expected one.
struct DialogTask {
    struct Field {
        QString label;
        QStringList choices;
        QString start;
        QString expected;
    };

    QString title;
    QList<Field> fields;
};

struct LoadedDialog {
    DialogTask task;
    MaybeFailure failure;
};

/// More would not fit on a screen.
constexpr int most_dialog_fields = 20;

/// The task in the text of the file `name`. A task that could not be shown or set as expected is a failure.
LoadedDialog dialog_task_of(const QByteArray& text, const QString& name);
LoadedDialog load_dialog_task(const QString& folder, const QString& name);

/// `chosen` holds a value for each field.
bool is_solved(const DialogTask& task, const QStringList& chosen);
