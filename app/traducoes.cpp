#include "app/traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

QTranslator* Carrega_Traducoes_Qt(QCoreApplication& aplicacao, const QLocale& local)
{
    // Belongs to the application, which keeps it for as long as it runs.
    auto* traducao = new QTranslator(&aplicacao);
    // "qtbase_pt_BR.qm", else "qtbase_pt.qm": QTranslator tries the
    // languages of the locale from the most to the least specific.
    if (!traducao->load(local, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return nullptr;
    }
    QCoreApplication::installTranslator(traducao);
    return traducao;
}

} // namespace app
