// The yardstick for start-up time and memory: what any Qt program pays for a window with a word in it.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel window("Empty");
    window.setObjectName("Empty");
    window.resize(640, 420);
    window.show();
    return QApplication::exec();
}
