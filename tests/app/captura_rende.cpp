// Pictures of the "Quanto rende de verdade?" screen as a user sees it on a
// 1366 × 768 display, in both looks: empty, and with four products over ten
// years of monthly deposits. Run it on a display of that size, for example a
// virtual one:
//   xvfb-run -a -s "-screen 0 1366x768x24" build/tests/app/captura_rende /tmp/telas
// It works in a throwaway documents folder.
#include "app/painel_rende.h"
#include "tests/support/exemplo_rende.h"
#include "app/tela.h"
#include "calc/definicoes.h"
#include "tests/app/captura_ambiente.h"
#include "tests/support/fake_dialogs.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    if (!capturas::Prepara_Ambiente(argc, argv, home))
        return 2;

    QApplication aplicacao(argc, argv);
    const QDir saida(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(saida.path());

    testing_support::FakeDialogs dialogos;
    app::TpTela t(dialogos);
    if (!capturas::Mostra_Janela(t))
        return 1;

    for (int modo : {0, 1}) {
        calc::Modo_Tela = modo;
        t.Aplica_Tema(modo, false);
        t.imRende->click();
        app::PainelRende& p = *t.Lay_Rende;
        const auto foto = [&](const char* nome) { return capturas::Foto(saida, modo, nome); };
        p.Limpa_Entradas();
        if (!foto("rende_vazio"))
            return 1;
        exemplos::Preenche_Rende(p, 120);
        t.btAnalisarClick();
        if (!foto("rende"))
            return 1;
        t.btBackClick();
    }
    return 0;
}
