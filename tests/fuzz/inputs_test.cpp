#include "platform/files.h"
#include "tests/fuzz/readers.h"
#include "tests/support/sandbox.h"

#include <QDirIterator>
#include <gtest/gtest.h>

#include <iostream>

TEST(FuzzInputs, AreAllSurvived)
{
    const Sandbox sandbox;
    const QDir inputs(TESTS_FOLDER "fuzz/inputs");
    std::set<std::string> fed;
    for (QDirIterator input(inputs.path(), QDir::Files, QDirIterator::Subdirectories); input.hasNext();) {
        const QString path = inputs.relativeFilePath(input.next());
        std::cout << "Feeding " << path.toStdString() << std::endl; // If it aborts, this was the input.
        const Reader* reader = feed_reader(read_file(input.filePath()).bytes);
        ASSERT_TRUE(reader) << path.toStdString() << " names no reader";
        // A case that libFuzzer found stands beside the folders until it is given its reader's.
        if (path.contains('/')) {
            EXPECT_EQ(path.section('/', 0, 0).toStdString(), reader->name) << path.toStdString();
        }
        fed.insert(reader->name);
    }
    for (const Reader& reader : readers())
        EXPECT_TRUE(fed.contains(reader.name)) << reader.name << " has no case";
}
