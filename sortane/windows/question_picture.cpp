#include "sortane/windows/question_picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

/// Larger than the window at any scale, and a quarter of the memory that the reader would take at most.
constexpr int largest_side = 4096;

} // namespace

QuestionPicture read_question_picture(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {{}, "is missing"};
    // Only these kinds are tried: left to guess, the reader would load every image plug-in on the machine.
    for (const char* format : {"gif", "bmp", "png", "jpeg"}) {
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        if (!reader.canRead())
            continue;
        const QSize size = reader.size();
        if (size.width() > largest_side || size.height() > largest_side)
            return {{}, QString("is larger than %1 x %1 pixels").arg(largest_side)};
        QImage picture = reader.read();
        if (picture.isNull())
            return {{}, "cannot be read: " + reader.errorString()};
        return {picture, {}};
    }
    return {{}, "is not a picture"};
}

QString picture_fault(const QString& path)
{
    return read_question_picture(path).fault;
}
