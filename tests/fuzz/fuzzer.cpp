/*
 * Lets libFuzzer drive feed_reader, with one application and one sandbox serving all inputs.
 */
#include "tests/fuzz/readers.h"
#include "tests/support/sandbox.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt picks its platform while QApplication is constructed, so this comes first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    new QApplication(*argc, *argv);
    new Sandbox;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    feed_reader(QByteArray(bytes, static_cast<qsizetype>(size)));
    return 0;
}
