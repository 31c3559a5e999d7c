// Quantivo: starts the application, opens the main window and runs until it
// is closed.
#include "app/tela.h"
#include "widgets/message_box_dialogs.h"
#include "widgets/picture_container.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The desktop entry and icon that an installation puts in place: the
    // desktop matches the window to its menu entry and shows the same icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quantivo"));
    QIcon icone = QIcon::fromTheme(QStringLiteral("quantivo"));
    if (icone.isNull()) {
        // Not installed (or no icon theme): the same picture, carried by the program.
        widgets::PictureContainer figuras;
        figuras.add(QStringLiteral("Quantivo"), QStringLiteral(":/icons/quantivo.svg"));
        for (const int lado : {16, 24, 32, 48, 64, 128, 256})
            icone.addPixmap(figuras.pixmap(QStringLiteral("Quantivo"), QSize(lado, lado)));
    }
    QApplication::setWindowIcon(icone);
    widgets::MessageBoxDialogs dialogos;
    app::TpTela pTela(dialogos);
    dialogos.setParentWidget(&pTela);
    pTela.show();
    return QApplication::exec();
}
