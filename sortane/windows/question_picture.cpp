#include "sortane/windows/question_picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

/// Far larger than the window at any scale; such a picture takes 64 MB, half of what the reader allows at most.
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
        const auto too_large = [](QSize size) { return size.width() > largest_side || size.height() > largest_side; };
        const QString larger = QString("is larger than %1 x %1 pixels").arg(largest_side);
        if (too_large(reader.size()))
            return {{}, larger};
        QImage picture = reader.read();
        if (picture.isNull())
            return {{}, "cannot be read: " + reader.errorString()};
        // A picture may grow beyond the size that its header gives, as a GIF's frames may.
        if (too_large(picture.size()))
            return {{}, larger};
        return {picture, {}};
    }
    return {{}, "is not a picture"};
}

QString picture_fault(const QString& path)
{
    return read_question_picture(path).fault;
}
