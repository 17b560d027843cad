#pragma once

#include <QImage>

/// A question's picture as the window shows it, or why it cannot be shown.
struct QuestionPicture {
    QImage picture;
    QString fault; ///< Empty when the picture can be shown.
};

/// Reads a picture by what the file holds, so a ".gif" that holds a bitmap is shown, as are pictures of the other
/// common kinds. A file that claims more pixels than a window could use is not read at all.
QuestionPicture read_question_picture(const QString& path);

/// Why the picture cannot be shown, as `load_question` asks; empty when it can.
QString picture_fault(const QString& path);
