// Pictures of the Price × SAC comparison screen as a user sees it on a
// 1366 × 768 display, in both looks, with the side menu beside it: the
// results, with the contract's costs, with extra payments, the balances' chart and the report in the preview; with the
// files a user would export from it (CSV, PDF, XLSX) beside them. Run it on a
// display of that size, for example a virtual one:
//   xvfb-run -a -s "-screen 0 1366x768x24" build/tests/app/captura_comparar /tmp/telas
// It works in a throwaway documents folder.
#include "app/painel_comparar.h"
#include "app/tela.h"
#include "calc/definicoes.h"
#include "tests/app/captura_ambiente.h"
#include "tests/support/fake_dialogs.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTableWidget>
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
        t.imComparar->click();
        app::PainelComparar& p = *t.Lay_Comparar;
        // Each look starts from an empty screen: no payments or costs of the other.
        p.Limpa();
        p.rbReduzPrazo_Cmp->setChecked(true);
        p.edPresente_Cmp->setFloatValue(250000);
        p.edQtde_Cmp->setIntValue(360);
        p.edJuros_Cmp->setFloatValue(0.75);
        p.Mes_Cmp->setChecked(true);
        t.btAnalisarClick();
        const auto foto = [&](const char* nome) { return capturas::Foto(saida, modo, nome); };
        if (!foto("comparar"))
            return 1;
        // Fees financed, the IOF and a monthly insurance.
        p.edTarifa_Cmp->setFloatValue(3500);
        p.edSeguro_Cmp->setFloatValue(120);
        t.btAnalisarClick();
        if (!foto("comparar_custos"))
            return 1;
        // A yearly bonus and a one-off payment, lowering the term.
        p.Inclui_Extra({12, 1000000, 12});
        p.Inclui_Extra({30, 2000000, 0});
        if (!foto("comparar_extras"))
            return 1;
        p.rbSaldo_Cmp->setChecked(true);
        if (!foto("comparar_saldo"))
            return 1;
        p.rbParcelas_Cmp->setChecked(true);
        // Lowering the instalment, with a payment that pays the loan off.
        p.rbReduzParcela_Cmp->setChecked(true);
        p.Inclui_Extra({40, 100000000, 0});
        if (!foto("comparar_quitado"))
            return 1;
        p.tbExtras_Cmp->selectRow(2);
        p.Exclui_Extra();
        p.rbReduzPrazo_Cmp->setChecked(true);
        if (modo == 0) {
            dialogos.saveAnswer = saida.filePath(QStringLiteral("Comparacao_Price_SAC.csv"));
            t.btCSV->click();
        }
        t.btAnaliseClick();
        if (!foto("comparar_relatorio"))
            return 1;
        if (modo == 0) {
            dialogos.saveAnswer = saida.filePath(QStringLiteral("Comparacao"));
            t.btPDFClick();
            t.btXLSClick();
        }
        t.btBackClick();
    }
    return 0;
}
