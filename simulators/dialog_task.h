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

LoadedDialog load_dialog_task(const QString& folder, const QString& name);

/// `chosen` holds a value for each field.
bool is_solved(const DialogTask& task, const QStringList& chosen);
