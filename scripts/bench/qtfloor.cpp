// The floor of a Qt Widgets process, which batch generation is measured
// against: it makes its application object and exits.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return 0;
}
