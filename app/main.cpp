// Quantivo: starts the application, opens the main window and runs until it
// is closed.
#include "app/tela.h"
#include "widgets/message_box_dialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    widgets::MessageBoxDialogs dialogos;
    app::TpTela pTela(dialogos);
    dialogos.setParentWidget(&pTela);
    pTela.show();
    return QApplication::exec();
}
