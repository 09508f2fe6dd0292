#include "app/errors.h"
#include "app/glyphs.h"
#include "app/windowset.h"
#include "browser/formstart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varelok"));
    QApplication::setWindowIcon(glyphs::application());
    // Only closing the main window ends the program; the test window hides it meanwhile.
    QApplication::setQuitOnLastWindowClosed(false);

    WindowSet windows;
    windows.formStart()->show();
    return QApplication::exec();
}
