// Quantivo: starts the application, opens the main window and runs until it
// is closed.
#include "app/tela.h"
#include "app/traducoes.h"
#include "widgets/message_box_dialogs.h"
#include "widgets/picture_container.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <clocale>

namespace {

// Ends the program once the window has painted its first frame (a paint of
// any of its widgets: those it is covered by may be all that paints). The
// start-up benchmark sets QUANTIVO_SAIR_AO_PINTAR to time the whole process
// from launch to a window on screen.
class SaiAoPintar : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && !pintou_ && alvo->isWidgetType()) {
            pintou_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(alvo, evento);
    }

private:
    bool pintou_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    // QApplication has just set the C library's locale from the environment;
    // its numeric part goes back to "C", as Qt advises, so that no library
    // printing or reading a number for a file meets a decimal comma. What the
    // user reads follows the regional settings through QLocale, untouched.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The standard dialogs' buttons in the system's language, as the manual
    // tells the user to answer "Sim" or "Não".
    app::Carrega_Traducoes_Qt(aplicacao);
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
    SaiAoPintar saida;
    if (qEnvironmentVariableIsSet("QUANTIVO_SAIR_AO_PINTAR"))
        aplicacao.installEventFilter(&saida);
    pTela.show();
    return QApplication::exec();
}
