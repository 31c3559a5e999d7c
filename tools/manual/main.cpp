// Writes the user manual, Quantivo.pdf, from the program itself: drives the
// real window offscreen to each screen the manual shows, takes the messages
// from the program's checks, and composes the pages with Qt's text layout and
// PDF writer. The build runs it whenever the program or this tool changes:
//   manual_quantivo <output.pdf>
#include "conteudo.h"
#include "fotos.h"
#include "mensagens.h"
#include "pagina.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <clocale>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>
#include <exception>

namespace {

// Qt's notes about the offscreen platform are noise in a build; its
// critical messages still show.
void mensagens_qt(QtMsgType tipo, const QMessageLogContext&, const QString& texto)
{
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        std::fprintf(stderr, "manual_quantivo: %s\n", qPrintable(texto));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: manual_quantivo <output.pdf>\n");
        return 2;
    }
    // No display is needed, and nothing of the user's is touched: a throwaway
    // home with its own documents folder. Pictures at twice the pixels stay
    // sharp on paper.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    QDir(home.path()).mkpath("Documents");
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qInstallMessageHandler(mensagens_qt);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    QApplication aplicacao(argc, argv);
    // As the program does: the C library's numbers in "C" once QApplication
    // has taken the locale from the environment.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(QStringLiteral("Fusion"));
    try {
        const manual::Capturas capturas = manual::Fotografa_Telas();
        const auto mensagens = manual::Mensagens(capturas);

        // The contents give each chapter's page, which is known only once the
        // pages are laid out: lay out until the pages stop moving.
        QTextDocument doc;
        std::vector<manual::Capitulo> capitulos;
        for (int volta = 0; volta < 4; ++volta) {
            manual::Monta_Manual(doc, capturas, mensagens, capitulos);
            const auto agora = manual::Capitulos(doc);
            const bool iguais = std::equal(agora.begin(), agora.end(), capitulos.begin(), capitulos.end(),
                                           [](const auto& a, const auto& b) {
                                               return a.titulo == b.titulo && a.pagina == b.pagina;
                                           });
            capitulos = agora;
            if (iguais)
                break;
        }

        QSaveFile arquivo(QString::fromLocal8Bit(argv[1]));
        if (!arquivo.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write " + arquivo.fileName().toStdString());
        manual::Grava_Pdf(doc, QStringLiteral("Quantivo — Manual de uso"), arquivo);
        if (!arquivo.commit())
            throw std::runtime_error("cannot write " + arquivo.fileName().toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "manual_quantivo: %s\n", e.what());
        return 1;
    }
    return 0;
}
