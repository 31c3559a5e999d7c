#pragma once
// Qt's own texts in the user's language: the buttons of the question boxes
// ("&Sim", "&Não") and the file dialogs ("Salvar", "Cancelar", "Nome do
// arquivo"). The program's own texts are Portuguese already and do not pass
// through a translator.
#include <QLocale>

class QCoreApplication;
class QTranslator;

namespace app {

// Installs in `aplicacao` the translation of Qt's texts for `local` (the
// system's language at start-up), read from the folder where Qt keeps its
// translations; the translator, owned by `aplicacao`. Null when there is
// none for that language: the standard dialogs then stay in English.
QTranslator* Carrega_Traducoes_Qt(QCoreApplication& aplicacao, const QLocale& local = QLocale());

} // namespace app
