#include "platform/files.h"
#include "tests/fuzz/readers.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(FuzzInputs, AreAllSurvived)
{
    const QFileInfoList inputs = QDir(TESTS_FOLDER "fuzz/inputs").entryInfoList(QDir::Files);
    ASSERT_FALSE(inputs.isEmpty());
    for (const QFileInfo& input : inputs)
        feed_reader(read_file(input.filePath()).bytes);
}
