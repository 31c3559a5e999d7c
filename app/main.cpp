// Quantivo: starts the application, opens the main window and runs until it
// is closed.
#include "app/tela.h"
#include "widgets/message_box_dialogs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The desktop entry and icon that an installation puts in place: the
    // desktop matches the window to its menu entry and shows the same icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quantivo"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quantivo")));
    widgets::MessageBoxDialogs dialogos;
    app::TpTela pTela(dialogos);
    dialogos.setParentWidget(&pTela);
    pTela.show();
    return QApplication::exec();
}
