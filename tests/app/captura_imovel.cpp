// Pictures of the house-loan screen as a user sees it on a 1366 × 768
// display, in both looks, with the side menu beside it: empty, and with a
// house offer's results (Price's schedule, then SAC's). Run it on a display
// of that size, for example a virtual one:
//   xvfb-run -a -s "-screen 0 1366x768x24" build/tests/app/captura_imovel /tmp/telas
// It works in a throwaway documents folder.
#include "app/painel_imovel.h"
#include "app/tela.h"
#include "calc/definicoes.h"
#include "tests/app/captura_ambiente.h"
#include "tests/support/fake_dialogs.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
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
        t.findChild<widgets::ImageButton*>(QStringLiteral("imImovel"))->click();
        auto& p = *t.findChild<app::PainelImovel*>(QStringLiteral("Lay_Imovel"));
        p.Limpa();
        const auto foto = [&](const char* nome) { return capturas::Foto(saida, modo, nome); };
        if (!foto("imovel_vazio"))
            return 1;
        p.edImovel_Imob->setFloatValue(420000);
        p.edEntrada_Imob->setFloatValue(84000);
        p.edFGTS_Imob->setFloatValue(20000);
        p.edQtde_Imob->setIntValue(240);
        p.edJuros_Imob->setFloatValue(10.49);
        p.edTR_Imob->setFloatValue(0.05);
        p.edMIP_Imob->setFloatValue(0.025);
        p.edDFI_Imob->setFloatValue(0.004);
        p.edTaxaAdm_Imob->setFloatValue(25);
        p.edRenda_Imob->setFloatValue(12000);
        p.edContrato_Imob->setText(QStringLiteral("15/03/2025"));
        p.edVencimento_Imob->setText(QStringLiteral("15/04/2025"));
        t.btAnalisarClick();
        if (!foto("imovel"))
            return 1;
        p.rbSAC_Imob->setChecked(true);
        if (!foto("imovel_sac"))
            return 1;
        p.rbPrice_Imob->setChecked(true);
        t.btBackClick();
    }
    return 0;
}
