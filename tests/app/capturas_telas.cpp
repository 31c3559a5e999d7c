// Pictures of every screen in both looks, for a person to look at. Run it on
// a real display server, for example a virtual one:
//   xvfb-run -a -s "-screen 0 1600x1300x24" build/tests/app/capturas_telas /tmp/telas
// It works in a throwaway documents folder, so no real settings or saved
// calculations are touched.
#include "app/tabela_simulacoes.h"
#include "app/tela.h"
#include "calc/definicoes.h"
#include "tests/app/captura_ambiente.h"
#include "tests/support/fake_dialogs.h"
#include "widgets/html_banner.h"
#include "widgets/money_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <functional>

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    if (!capturas::Prepara_Ambiente(argc, argv, home))
        return 2;

    QApplication aplicacao(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QDir saida(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(saida.path());

    calc::Maximizada = false;
    testing_support::FakeDialogs dialogos;
    app::OpcoesTela opcoes;
    opcoes.tamanho_tela = QSize(1600, 1300);
    app::TpTela t(dialogos, opcoes);
    t.resize(1398, 1207);
    t.move(0, 0);
    t.show();
    if (!QTest::qWaitForWindowExposed(&t))
        return 1;

    const auto calcula = [&](QCheckBox* const (&marcas)[3], widgets::MoneyEdit* const (&edits)[3]) {
        const char* valores[] = {"10000", "24", "2"};
        for (int i = 0; i < 3; ++i) {
            if (marcas[i])
                marcas[i]->setChecked(true);
            edits[i]->setText(QString::fromLatin1(valores[i]));
        }
        t.btAnalisarClick();
    };
    const std::pair<const char*, std::function<void()>> telas[] = {
        {"menu", [&] { t.Exibir_Menu(); }},
        {"financiamento",
         [&] {
             t.lbPriceClick();
             calcula({t.ckPresente, t.ckQtde, t.ckJuros}, {t.edPresente, t.edQtde, t.edJuros});
         }},
        {"sac",
         [&] {
             t.lbSACClick();
             calcula({nullptr, nullptr, nullptr}, {t.edPresente_SAC, t.edQtde_SAC, t.edJuros_SAC});
         }},
        {"investimento",
         [&] {
             t.lbInvestimentoClick();
             t.ckPresente_Inv->setChecked(true);
             t.edPresente_Inv->setText(QStringLiteral("500"));
         }},
        {"analise", [&] { t.lbPriceClick(); calcula({t.ckPresente, t.ckQtde, t.ckJuros}, {t.edPresente, t.edQtde, t.edJuros}); t.btAnaliseClick(); }},
        // 200 % a month over 999 months: the future value is beyond any number.
        {"financiamento_sem_limite",
         [&] {
             t.lbPriceClick();
             for (QCheckBox* marca : {t.ckPresente, t.ckQtde, t.ckParcela})
                 marca->setChecked(true);
             for (QCheckBox* marca : {t.ckJuros, t.ckFuturo})
                 marca->setChecked(false);
             t.edPresente->setText(QStringLiteral("10000"));
             t.edQtde->setText(QStringLiteral("999"));
             t.edParcela->setText(QStringLiteral("20000"));
             t.btAnalisarClick();
         }},
        {"analise_sem_limite", [&] { t.btAnaliseClick(); }},
        {"informacoes", [&] { t.lbInformacoesClick(); }},
        {"definicoes",
         [&] {
             t.lbDefinicoesClick();
             t.df_Moeda->setText(QStringLiteral("US$"));
         }},
        {"salvar",
         [&] {
             t.lbPriceClick();
             t.Mostra_Tela_Salvar();
             t.sNome->setText(QStringLiteral("Casa"));
         }},
        {"recuperar",
         [&] {
             t.lbSACClick();
             t.Mostra_Tela_Recuperar();
             t.VirtualTable1->Adiciona({QStringLiteral("Casa"), QStringLiteral("01/02/2024"), QStringLiteral("10:30"),
                                        QStringLiteral("Primeira proposta"), QStringLiteral("Casa_SAC.DAT")});
         }},
    };
    for (int modo : {0, 1}) {
        calc::Modo_Tela = modo;
        t.Aplica_Tema(modo, false);
        for (const auto& [nome, mostra] : telas) {
            mostra();
            QTest::qWait(150);
            const QPixmap foto = t.screen()->grabWindow(t.winId());
            const QString arquivo = saida.filePath(QStringLiteral("%1_%2.png").arg(modo == 0 ? "claro" : "escuro",
                                                                                   QString::fromLatin1(nome)));
            if (!foto.save(arquivo))
                return 1;
            std::printf("%s\n", qPrintable(arquivo));
        }
    }
    return 0;
}
