// The comparison's CSV: byte for byte against hand-computed schedules, the
// empty fields of a system that has ended, and the file written whole.
#include "calc/definicoes.h"
#include "report/csv_comparacao.h"
#include "report/exportacao.h"
#include "tests/support/locale_processo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

calc::Comparacao compara(double pv, int n, double juros, std::vector<calc::Amortizacao_Extra> extras = {})
{
    calc::Pedido p;
    p.vPresente = pv;
    p.vQtde = n;
    p.vJuros = juros;
    return calc::Compara_Price_SAC(p, extras);
}

const QByteArray kCabecalho = QByteArray("\xEF\xBB\xBF") +
                              "N\xC2\xBA;Vencimento;Parcela Price;Juros Price;Amortiza\xC3\xA7\xC3\xA3o Price;Saldo devedor Price;"
                              "Parcela SAC;Juros SAC;Amortiza\xC3\xA7\xC3\xA3o SAC;Saldo devedor SAC\r\n";

// Worked by hand. Price of 1000,00 in 3 months at 1,5 %: PMT 343,38
// (343,3829...); interest 15,00, then 671,62 x 1,5 % = 10,0743 -> 10,07,
// then 338,31 x 1,5 % = 5,07465 -> 5,07; the last is 338,31 + 5,07. SAC:
// amortisation 333,333..., interest 15,00, 10,00, 5,00.
// 12345,67 in one month at 1 %: 123,4567 -> 123,45 in both, no thousands point.
TEST(CsvComparacao, DoisSistemasMesAMes)
{
    calc::Restaura_Padroes();
    struct {
        double pv;
        int n;
        double juros;
        QByteArray linhas;
    } const casos[] = {
        {1000, 3, 1.5,
         "1;;343,38;15,00;328,38;671,62;348,33;15,00;333,33;666,67\r\n"
         "2;;343,38;10,07;333,31;338,31;343,33;10,00;333,33;333,33\r\n"
         "3;;343,38;5,07;338,31;0,00;338,33;5,00;333,33;0,00\r\n"},
        {12345.67, 1, 1, "1;;12469,12;123,45;12345,67;0,00;12469,12;123,45;12345,67;0,00\r\n"},
    };
    // The same bytes whatever the C library's locale (a Brazilian desktop's
    // decimal comma must not leak in twice, nor a point replace it).
    for (const char* locale : {testing_support::kLocaleBrasil, "C"}) {
        testing_support::LocaleDoProcesso local(locale);
        ASSERT_TRUE(local.ok()) << locale;
        for (const auto& c : casos)
            EXPECT_EQ(report::Csv_Comparacao(compara(c.pv, c.n, c.juros)), kCabecalho + c.linhas) << c.pv << locale;
    }
}

// The loan of the first case above with an extra payment after month 1,
// shortening the term, worked by hand. 200,00: Price 671,62 - 200 = 471,62;
// 7,07 (7,0743) and 336,31 -> 135,31; 2,02 (2,02965) + 135,31 = 137,33. SAC
// 666,67 - 200 = 466,67; 7,00 -> 133,33; 2,00 + 133,33. 670,00: Price
// 1,62 left, 0,02 + 1,62 in month 2; SAC pays its 666,67 off in month 1, so
// month 2 has empty SAC fields.
TEST(CsvComparacao, ColunasExtraComAmortizacoes)
{
    calc::Restaura_Padroes();
    const QByteArray cabecalho = QByteArray("\xEF\xBB\xBF") +
                                 "N\xC2\xBA;Vencimento;Parcela Price;Juros Price;Amortiza\xC3\xA7\xC3\xA3o Price;Extra Price;"
                                 "Saldo devedor Price;Parcela SAC;Juros SAC;Amortiza\xC3\xA7\xC3\xA3o SAC;Extra SAC;"
                                 "Saldo devedor SAC\r\n";
    struct {
        qint64 extra;
        QByteArray linhas;
    } const casos[] = {
        {20000,
         "1;;343,38;15,00;328,38;200,00;471,62;348,33;15,00;333,33;200,00;466,67\r\n"
         "2;;343,38;7,07;336,31;;135,31;340,33;7,00;333,33;;133,33\r\n"
         "3;;137,33;2,02;135,31;;0,00;135,33;2,00;133,33;;0,00\r\n"},
        {67000,
         "1;;343,38;15,00;328,38;670,00;1,62;348,33;15,00;333,33;666,67;0,00\r\n"
         "2;;1,64;0,02;1,62;;0,00;;;;;\r\n"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(report::Csv_Comparacao(compara(1000, 3, 1.5, {{1, c.extra, 0}})), cabecalho + c.linhas) << c.extra;
}

// A monthly insurance of 10,00 (no fees, no IOF): the same schedules as in
// the first test, a "Seguro" column per system before its balance, 10,00 in
// every month the system runs and empty after it has ended (the second case:
// the 670,00 extra payment pays the SAC off in month 1).
TEST(CsvComparacao, ColunaSeguroComSeguro)
{
    calc::Restaura_Padroes();
    calc::Custos_Contrato custos;
    custos.Com_IOF = false;
    custos.Seguro = 1000;
    calc::Pedido p;
    p.vPresente = 1000;
    p.vQtde = 3;
    p.vJuros = 1.5;
    const QByteArray cabecalho = QByteArray("\xEF\xBB\xBF") +
                                 "N\xC2\xBA;Vencimento;Parcela Price;Juros Price;Amortiza\xC3\xA7\xC3\xA3o Price;Seguro Price;"
                                 "Saldo devedor Price;Parcela SAC;Juros SAC;Amortiza\xC3\xA7\xC3\xA3o SAC;Seguro SAC;"
                                 "Saldo devedor SAC\r\n";
    EXPECT_EQ(report::Csv_Comparacao(calc::Compara_Price_SAC(p, custos)),
              cabecalho +
                  "1;;343,38;15,00;328,38;10,00;671,62;348,33;15,00;333,33;10,00;666,67\r\n"
                  "2;;343,38;10,07;333,31;10,00;338,31;343,33;10,00;333,33;10,00;333,33\r\n"
                  "3;;343,38;5,07;338,31;10,00;0,00;338,33;5,00;333,33;10,00;0,00\r\n");

    const calc::Amortizacao_Extra extra[] = {{1, 67000, 0}};
    const QList<QByteArray> linhas = report::Csv_Comparacao(calc::Compara_Price_SAC(p, custos, extra)).split('\n');
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_TRUE(linhas[0].contains("Extra Price;Seguro Price;Saldo devedor Price;"));
    EXPECT_EQ(linhas[1], "1;;343,38;15,00;328,38;670,00;10,00;1,62;348,33;15,00;333,33;666,67;10,00;0,00\r");
    EXPECT_EQ(linhas[2], "2;;1,64;0,02;1,62;;10,00;0,00;;;;;;\r");

    // Without insurance, no such column.
    custos.Seguro = 0;
    EXPECT_FALSE(report::Csv_Comparacao(calc::Compara_Price_SAC(p, custos)).contains("Seguro"));
}

// 10000 in 360 months at 3 %: the Price is paid off in month 335 (its PMT
// was rounded up); from month 336 on only the SAC has values.
TEST(CsvComparacao, SistemaEncerradoDeixaCamposVazios)
{
    const QList<QByteArray> linhas = report::Csv_Comparacao(compara(10000, 360, 3)).split('\n');
    ASSERT_EQ(linhas.size(), 362); // heading, 360 months, nothing after the last CR LF
    EXPECT_TRUE(linhas[335].startsWith("335;;221,58;6,45;215,13;0,00;")) << linhas[335].constData();
    EXPECT_TRUE(linhas[336].startsWith("336;;;;;;")) << linhas[336].constData();
    EXPECT_EQ(linhas[336].count(';'), 9);
    EXPECT_TRUE(linhas[360].endsWith(";0,00\r"));
}

// Dated: 1000,00 in 3 months at 1,5 %, signed 31/01/2025, first due date
// 31/03/2025. One month after the signing is 28/02/2025, 31 days before it:
// P' = 100000 · 1,015^(31/30) = 101550,3856… → 1015,50, row 0's interest
// 15,50 (make_datados.py's rules; the schedules worked by hand on 1015,50:
// Price PMT 348,71 (348,7084…), interest 15,23 (15,2325), 10,23
// (682,02 · 1,5 % = 10,2303), 5,15 (343,54 · 1,5 % = 5,1531); SAC
// amortisation 338,50, interest 15,23, 10,15, 5,07). Due dates keep the 31st
// or take the month's last day. With a first due date 20 days after
// 10/03/2025, e is −11: P' = 1000 · 1,015^(−11/30) = 994,5557… → 994,56.
TEST(CsvComparacao, DatasELinhaZero)
{
    calc::Restaura_Padroes();
    calc::Pedido p;
    p.vPresente = 1000;
    p.vQtde = 3;
    p.vJuros = 1.5;
    const calc::Custos_Contrato sem_custos{0, true, false};
    const calc::Datas_Contrato datas{QDate(2025, 1, 31), QDate(2025, 3, 31)};
    const QByteArray csv = report::Csv_Comparacao(
        calc::Compara_Price_SAC(p, sem_custos, {}, calc::Modo_Extra::Reduzir_Prazo, datas));
    EXPECT_EQ(csv, kCabecalho +
                       "Juros at\xC3\xA9 um m\xC3\xAAs antes do 1\xC2\xBA vencimento;28/02/2025;;15,50;;1015,50;;15,50;;"
                       "1015,50\r\n"
                       "1;31/03/2025;348,71;15,23;333,48;682,02;353,73;15,23;338,50;677,00\r\n"
                       "2;30/04/2025;348,71;10,23;338,48;343,54;348,65;10,15;338,50;338,50\r\n"
                       "3;31/05/2025;348,69;5,15;343,54;0,00;343,57;5,07;338,50;0,00\r\n");

    const calc::Datas_Contrato antes{QDate(2025, 3, 10), QDate(2025, 3, 30)};
    const QList<QByteArray> linhas = report::Csv_Comparacao(
        calc::Compara_Price_SAC(p, sem_custos, {}, calc::Modo_Extra::Reduzir_Prazo, antes)).split('\n');
    EXPECT_TRUE(linhas[1].endsWith(";28/02/2025;;-5,44;;994,56;;-5,44;;994,56\r")) << linhas[1].constData();
    EXPECT_TRUE(linhas[2].startsWith("1;30/03/2025;")) << linhas[2].constData();

    // One month away: no row 0, the months dated.
    const calc::Datas_Contrato um_mes{QDate(2025, 1, 31), QDate(2025, 2, 28)};
    const QList<QByteArray> sem_zero = report::Csv_Comparacao(
        calc::Compara_Price_SAC(p, sem_custos, {}, calc::Modo_Extra::Reduzir_Prazo, um_mes)).split('\n');
    ASSERT_EQ(sem_zero.size(), 5);
    EXPECT_TRUE(sem_zero[1].startsWith("1;28/02/2025;343,38;15,00;")) << sem_zero[1].constData();
    EXPECT_TRUE(sem_zero[3].startsWith("3;28/04/2025;")) << sem_zero[3].constData();
}

TEST(CsvComparacao, ArquivoGravadoInteiroOuNada)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(report::Nome_Csv_Comparacao());
    const QByteArray csv = report::Csv_Comparacao(compara(1000, 3, 1.5));
    QString erro;
    ASSERT_TRUE(report::Exporta_Csv(csv, arquivo, &erro)) << erro.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), csv);

    EXPECT_FALSE(report::Exporta_Csv(csv, pasta.filePath("nao_existe/x.csv"), &erro));
    EXPECT_FALSE(erro.isEmpty());
}

// An extra payment after a schedule's end reads as not made in that system's
// "Extra" field: 10 000,00 over 12 months at 1 %, 20 000,00 after month 2
// pays both off, 100,00 in month 6 is made in neither, and month 6 gets a
// line of its own after the schedules' two months.
TEST(CsvComparacao, AmortizacaoNaoAplicada)
{
    calc::Restaura_Padroes();
    const QByteArray csv = report::Csv_Comparacao(compara(10000, 12, 1, {{2, 2000000, 0}, {6, 10000, 0}}));
    const QByteArray nao = QStringLiteral("não aplicada (o financiamento já terminou)").toUtf8();
    EXPECT_TRUE(csv.endsWith("\r\n6;;;;;" + nao + ";;;;;" + nao + ";\r\n")) << csv.constData();
    EXPECT_EQ(csv.count("\r\n"), 4);
}

} // namespace
