#include <QApplication>

#include "ui/tf_baum.h"

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    // Title of the error box; the window sets its own caption.
    QApplication::setApplicationName(QStringLiteral("Astorama"));

    TF_Baum F_Baum;
    F_Baum.show();
    return QApplication::exec();
}
