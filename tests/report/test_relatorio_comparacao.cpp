// The comparison report: its template filled with the inputs, the summary,
// the sentence, both schedules and the chart over them; the schedule's
// headings printed at the top of every page after the first.
#include "calc/comparacao.h"
#include "calc/definicoes.h"
#include "calc/formatacao.h"
#include "calc/formatos_planilha.h"
#include "report/relatorio_comparacao.h"
#include "sheet/model/cell_ref.h"
#include "sheet/render/page_renderer.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct Relatorio {
    sheet::Workbook buffer, relatorio;
    sheet::ReportEngine motor;

    bool gera(double pv, int n, double juros, std::vector<calc::Amortizacao_Extra> extras = {},
              std::optional<calc::Custos_Contrato> custos = std::nullopt,
              std::optional<calc::Datas_Contrato> datas = std::nullopt,
              calc::Modo_Extra modo = calc::Modo_Extra::Reduzir_Prazo)
    {
        calc::Restaura_Padroes();
        calc::Pedido p;
        p.vPresente = pv;
        p.vQtde = n;
        p.vJuros = juros;
        calc::Ret_VLR(0);
        calc::Ret_PER(0);
        const calc::Comparacao c = custos || datas
                                       ? calc::Compara_Price_SAC(p, custos.value_or(calc::Custos_Contrato{0, true, false}),
                                                                 extras, modo, datas)
                                       : calc::Compara_Price_SAC(p, extras, modo);
        return report::Gera_Relatorio_Comparacao(c,
                                                 calc::Formato_Moeda(calc::Moeda, calc::Formato_Valor_Cache),
                                                 calc::Formato_Percentual(calc::Formato_Percentual_Cache), buffer,
                                                 relatorio, motor)
            .ok;
    }
    sheet::Value valor(const char* celula) const
    {
        const auto ref = sheet::parseCellName(QString::fromLatin1(celula));
        return relatorio.sheet(0).value(ref->row, ref->col);
    }
    double numero(const char* celula) const
    {
        const sheet::Value v = valor(celula);
        const double* d = std::get_if<double>(&v);
        return d ? *d : -1e300;
    }
    QString texto(const char* celula) const
    {
        const sheet::Value v = valor(celula);
        const QString* s = std::get_if<QString>(&v);
        return s ? *s : QString();
    }
    // The first row (1-based) whose column B holds `t`, 0 when none does.
    int linha_com(const QString& t) const
    {
        for (int r = 1; r <= 1200; ++r)
            if (texto(("B" + QByteArray::number(r)).constData()) == t)
                return r;
        return 0;
    }
};

// PV 10 000, 24 months at 2 %: the eleven summary lines push the schedule
// nine rows down, to its headings in rows 45 and 46 and months in rows 47 to
// 70.
TEST(RelatorioComparacao, Preenchido)
{
    Relatorio r;
    ASSERT_TRUE(r.gera(10000, 24, 2));
    EXPECT_TRUE(r.motor.unknownTags().isEmpty()) << r.motor.unknownTags().join(',').toStdString();
    EXPECT_EQ(r.texto("B2"), QStringLiteral("Comparação Price × SAC"));
    EXPECT_EQ(r.texto("B4"), QStringLiteral("Valor que será financiado (PV)"));
    EXPECT_EQ(r.numero("I4"), 10000);
    EXPECT_EQ(r.numero("I6"), 24);
    EXPECT_DOUBLE_EQ(r.numero("I8"), 0.02);

    const char* const rotulos[] = {"Valor financiado (com custos)", "IOF", "Tarifas",    "Primeira parcela",
                                   "Última parcela",   "Maior parcela", "Total de juros", "Seguro (total)",
                                   "Total pago",       "CET ao mês",    "CET ao ano"};
    for (int k = 0; k < 11; ++k) {
        const QByteArray celula = "B" + QByteArray::number(13 + k);
        EXPECT_EQ(r.texto(celula.constData()), QString::fromUtf8(rotulos[k]));
    }
    EXPECT_EQ(r.numero("E13"), 10000);
    EXPECT_EQ(r.numero("E16"), 528.71);
    EXPECT_EQ(r.numero("E19"), 2688.93);
    EXPECT_EQ(r.numero("H19"), 2499.92);
    EXPECT_EQ(r.numero("E21"), 12688.93);
    EXPECT_EQ(r.texto("E22"), QStringLiteral("2,000%"));
    EXPECT_EQ(r.texto("H23"), QStringLiteral("26,824%"));
    EXPECT_TRUE(r.texto("B25").startsWith(QStringLiteral("O SAC paga R$ 189,01 a menos")));
    EXPECT_TRUE(r.texto("B25").endsWith(QStringLiteral("Os dois sistemas têm o mesmo CET, de 2,000% ao mês (26,824% ao ano).")));
    // No costs, none listed.
    EXPECT_EQ(r.linha_com(QStringLiteral("Custos do contrato (CET)")), 0);

    EXPECT_EQ(r.texto("C46"), QStringLiteral("Parcela"));
    EXPECT_EQ(r.texto("A45"), QStringLiteral("nº"));
    EXPECT_EQ(r.texto("B45"), QStringLiteral("Vencimento"));
    EXPECT_EQ(r.numero("A47"), 1);
    EXPECT_EQ(r.texto("B47"), QString());  // not dated
    EXPECT_EQ(r.numero("C47"), 528.71);
    EXPECT_EQ(r.numero("D47"), 200);
    EXPECT_EQ(r.numero("F47"), 9671.29);
    EXPECT_NEAR(r.numero("H47"), 616.6667, 1e-4);
    EXPECT_EQ(r.numero("A70"), 24);
    EXPECT_EQ(r.numero("C70"), 528.60);
    EXPECT_EQ(r.numero("K70"), 0);

    const sheet::Worksheet& ws = r.relatorio.sheet(0);
    EXPECT_EQ(ws.pageSetup.repeatRowFirst, 44);
    EXPECT_EQ(ws.pageSetup.repeatRowLast, 45);
    ASSERT_EQ(ws.charts.size(), 1u);
    const sheet::Chart& g = ws.charts[0];
    EXPECT_EQ(g.type, sheet::ChartType::Line);
    ASSERT_EQ(g.series.size(), 2u);
    EXPECT_EQ(g.series[0].values, QStringLiteral("'Análise'!$C$47:$C$70"));
    EXPECT_EQ(g.series[1].values, QStringLiteral("'Análise'!$H$47:$H$70"));
    EXPECT_EQ(g.categoryAxis.labelInterval, 12);
}

// 10 000 in 360 months at 3 %: the Price is paid off in month 335, so its
// cells are empty from month 336 on; the headings repeat on every page after
// the first, and the footer counts the pages.
TEST(RelatorioComparacao, CronogramaLongoEmVariasPaginas)
{
    Relatorio r;
    ASSERT_TRUE(r.gera(10000, 360, 3));
    EXPECT_EQ(r.numero("F381"), 0);              // month 335: paid off
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.valor("C382")));
    EXPECT_GT(r.numero("H382"), 0);
    EXPECT_EQ(r.numero("A406"), 360);

    sheet::render::PageRenderer paginas;
    paginas.setWorkbook(&r.relatorio);
    const auto& pages = paginas.layout().pages;
    ASSERT_GT(pages.size(), 4u);
    for (size_t i = 1; i < pages.size(); ++i) {
        ASSERT_FALSE(pages[i].rows.empty());
        EXPECT_EQ(pages[i].rows[0].first, 44) << i;
        EXPECT_EQ(pages[i].rows[0].last, 45) << i;
    }
    EXPECT_EQ(pages.back().count, static_cast<int>(pages.size()));
}

} // namespace

// PV 1 000, 4 months at 1 %, 300,00 after month 1, shortening the term (worked
// by hand in the screen's tests): the summary gains the savings, the sentence
// says them, and the payments are listed after the notes. Without payments
// there is no such list.
TEST(RelatorioComparacao, AmortizacoesExtraordinarias)
{
    Relatorio r;
    ASSERT_TRUE(r.gera(1000, 4, 1));
    EXPECT_EQ(r.linha_com(QStringLiteral("Amortizações extraordinárias")), 0);

    ASSERT_TRUE(r.gera(1000, 4, 1, {{1, 30000, 0}, {2, 5000, 12}}));
    EXPECT_TRUE(r.motor.unknownTags().isEmpty()) << r.motor.unknownTags().join(',').toStdString();
    const char* const rotulos[] = {"Parcelas pagas", "Total de amortizações extras", "Juros economizados",
                                   "Meses a menos"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(r.texto(("B" + QByteArray::number(24 + k)).constData()), QString::fromUtf8(rotulos[k]));
    EXPECT_TRUE(r.texto("B29").contains(QStringLiteral("Na Price, as amortizações extras de R$ 350,00")))
        << r.texto("B29").toStdString();

    const int titulo = r.linha_com(QStringLiteral("Amortizações extraordinárias"));
    ASSERT_GT(titulo, 29);
    const auto celula = [&](char coluna, int linha) { return QByteArray(1, coluna) + QByteArray::number(linha); };
    EXPECT_EQ(r.texto(celula('B', titulo + 1).constData()), QStringLiteral("Mês 1"));
    EXPECT_EQ(r.numero(celula('E', titulo + 1).constData()), 300);
    EXPECT_EQ(r.texto(celula('H', titulo + 1).constData()), QStringLiteral("uma vez"));
    EXPECT_EQ(r.texto(celula('B', titulo + 2).constData()), QStringLiteral("Mês 2"));
    EXPECT_EQ(r.numero(celula('E', titulo + 2).constData()), 50);
    EXPECT_EQ(r.texto(celula('H', titulo + 2).constData()), QStringLiteral("a cada 12 meses"));
    // What the payments lower, under their list.
    EXPECT_EQ(r.texto(celula('B', titulo + 3).constData()), QStringLiteral("As amortizações extras reduzem o prazo."));
    EXPECT_EQ(r.valor(celula('B', titulo + 4).constData()).index(), sheet::Value().index());

    ASSERT_TRUE(r.gera(1000, 4, 1, {{1, 30000, 0}}, std::nullopt, std::nullopt, calc::Modo_Extra::Reduzir_Parcela));
    const int outro = r.linha_com(QStringLiteral("Amortizações extraordinárias"));
    ASSERT_GT(outro, 0);
    EXPECT_EQ(r.texto(celula('B', outro + 2).constData()),
              QStringLiteral("As amortizações extras reduzem o valor da parcela."));
}

// The vehicle offer of the screen's tests with a monthly insurance and an
// extra payment: the summary's costs and CETs (LibreOffice's figures in
// tests/app/fixtures/comparar_custos/custos.csv, the insurance on top), and
// the costs listed after the extra payments.
TEST(RelatorioComparacao, CustosDoContrato)
{
    Relatorio r;
    calc::Custos_Contrato custos;
    custos.Tarifas = 120000;
    custos.Seguro = 1500;
    ASSERT_TRUE(r.gera(45000, 48, 1.79, {{12, 500000, 0}}, custos));
    EXPECT_TRUE(r.motor.unknownTags().isEmpty()) << r.motor.unknownTags().join(',').toStdString();
    // The amount financed is more than PV: the first row says PV comes before the costs.
    EXPECT_EQ(r.texto("B4"), QStringLiteral("Valor a financiar, antes dos custos (PV)"));
    EXPECT_EQ(r.numero("I4"), 45000);
    EXPECT_EQ(r.numero("E13"), 47695.73);
    EXPECT_EQ(r.numero("H13"), 47640.90);
    EXPECT_EQ(r.numero("E14"), 1495.73);
    EXPECT_EQ(r.numero("H15"), 1200);
    EXPECT_EQ(r.texto("B20"), QStringLiteral("Seguro (total)"));
    EXPECT_EQ(r.numero("E20"), 42 * 15);
    EXPECT_EQ(r.numero("H20"), 43 * 15);
    EXPECT_NEAR(r.numero("E21"), 67436.91 + 42 * 15, 1e-9);
    EXPECT_NEAR(r.numero("H21"), 65492.60 + 43 * 15, 1e-9);
    EXPECT_TRUE(r.texto("B29").contains(QStringLiteral("CET")));

    const int titulo = r.linha_com(QStringLiteral("Custos do contrato (CET)"));
    ASSERT_GT(r.linha_com(QStringLiteral("Amortizações extraordinárias")), 0);
    ASSERT_GT(titulo, r.linha_com(QStringLiteral("Amortizações extraordinárias")));
    const auto celula = [&](char coluna, int linha) { return QByteArray(1, coluna) + QByteArray::number(linha); };
    const QString esperado[][2] = {{"Tarifas incluídas no financiamento", "R$ 1.200,00"},
                                   {"IOF (pessoa física)", "0,0082% ao dia + 0,38%"},
                                   {"Seguro e outras despesas mensais", "R$ 15,00"}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r.texto(celula('B', titulo + 1 + k).constData()), esperado[k][0]);
        EXPECT_EQ(r.texto(celula('H', titulo + 1 + k).constData()), esperado[k][1]);
    }
    EXPECT_EQ(r.valor(celula('B', titulo + 4).constData()).index(), sheet::Value().index());

    // The schedules have the column list's columns: with the extra payment
    // and the insurance, six a system, the insurance before the balance.
    // Under the row of the systems' names.
    const int cabecalho = r.linha_com(QStringLiteral("Vencimento")) + 1;
    ASSERT_GT(cabecalho, 1);
    const char* const titulos[] = {"Parcela", "Juros", "Amortização", "Extra", "Seguro", "Saldo devedor"};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(r.texto(celula(char('C' + j), cabecalho).constData()), QString::fromUtf8(titulos[j]));
        EXPECT_EQ(r.texto(celula(char('J' + j), cabecalho).constData()), QString::fromUtf8(titulos[j]));
    }
    int mes1 = cabecalho + 1;
    while (mes1 < cabecalho + 5 && r.numero(celula('A', mes1).constData()) != 1)
        ++mes1;
    ASSERT_EQ(r.numero(celula('A', mes1).constData()), 1);
    EXPECT_EQ(r.numero(celula('G', mes1).constData()), 15);
    EXPECT_EQ(r.numero(celula('N', mes1).constData()), 15);
    EXPECT_EQ(r.numero(celula('C', mes1 + 11).constData()), r.numero(celula('C', mes1).constData()));
    EXPECT_EQ(r.numero(celula('F', mes1 + 11).constData()), 5000);  // the extra payment after month 12
}

// Dated (the CSV's case: 1000,00 in 3 months at 1,5 %, signed 31/01/2025,
// first due date 31/03/2025): the summary opens with the three dates, row 0
// comes before month 1 with its interest and balance, every month has its
// due date, and an extra payment is listed with its date.
TEST(RelatorioComparacao, Datado)
{
    Relatorio r;
    const calc::Datas_Contrato datas{QDate(2025, 1, 31), QDate(2025, 3, 31)};
    ASSERT_TRUE(r.gera(1000, 3, 1.5, {{1, 10000, 0}}, std::nullopt, datas));
    EXPECT_TRUE(r.motor.unknownTags().isEmpty()) << r.motor.unknownTags().join(',').toStdString();
    const struct {
        const char* rotulo;
        const char* price;
        const char* sac;
    } datas_resumo[] = {{"Data da contratação", "31/01/2025", "31/01/2025"},
                        {"1º vencimento", "31/03/2025", "31/03/2025"},
                        {"Último vencimento", "31/05/2025", "31/05/2025"}};
    for (int k = 0; k < 3; ++k) {
        const QByteArray linha = QByteArray::number(13 + k);
        EXPECT_EQ(r.texto("B" + linha), QString::fromUtf8(datas_resumo[k].rotulo));
        EXPECT_EQ(r.texto("E" + linha), QString::fromLatin1(datas_resumo[k].price));
        EXPECT_EQ(r.texto("H" + linha), QString::fromLatin1(datas_resumo[k].sac));
    }
    EXPECT_EQ(r.numero("E16"), 1000);  // Valor financiado: P, before row 0's interest

    // Under the two rows of headings.
    const int zero = r.linha_com(QStringLiteral("Vencimento")) + 2;
    ASSERT_GT(zero, 1);
    const auto celula = [&](char coluna, int linha) { return QByteArray(1, coluna) + QByteArray::number(linha); };
    EXPECT_EQ(r.texto(celula('A', zero).constData()), QStringLiteral("Juros até um mês antes do 1º vencimento"));
    // With an extra payment each system has five columns: the balances are in G and M.
    EXPECT_EQ(r.numero(celula('D', zero).constData()), 15.50);
    EXPECT_EQ(r.numero(celula('G', zero).constData()), 1015.50);
    EXPECT_EQ(r.numero(celula('M', zero).constData()), 1015.50);
    EXPECT_EQ(r.numero(celula('A', zero + 1).constData()), 1);
    EXPECT_EQ(r.texto(celula('B', zero + 1).constData()), QStringLiteral("31/03/2025"));
    EXPECT_EQ(r.texto(celula('B', zero + 2).constData()), QStringLiteral("30/04/2025"));
    EXPECT_EQ(r.numero(celula('C', zero + 1).constData()), 348.71);

    const int extras = r.linha_com(QStringLiteral("Amortizações extraordinárias"));
    ASSERT_GT(extras, zero);
    EXPECT_EQ(r.texto(celula('B', extras + 1).constData()), QStringLiteral("Mês 1 (31/03/2025)"));
}

// The house loan of the findings (R$ 400.000,00 over 420 months at 0,79 %,
// R$ 20.000,00 of FGTS every 24 months from month 24): with extra payments
// each schedule has an "Extra" column before its balance, as on the screen;
// month 24 of the Price amortises 144,28 and the payment takes the balance
// from 396.976,43 (month 23) to 376.832,15 (fixtures/make_casa_fgts.py's
// rules). Both schedules end early, the Price's in month 360, and the chart
// covers those months. The page stays one page wide, and the last
// instalment says its month.
TEST(RelatorioComparacao, ColunaExtraNasTabelas)
{
    Relatorio r;
    ASSERT_TRUE(r.gera(400000, 420, 0.79, {{24, 2000000, 24}}, std::nullopt, std::nullopt,
                       calc::Modo_Extra::Reduzir_Parcela));
    EXPECT_TRUE(r.motor.unknownTags().isEmpty()) << r.motor.unknownTags().join(',').toStdString();
    const int cabecalho = r.linha_com(QStringLiteral("Vencimento")) + 1;
    ASSERT_GT(cabecalho, 1);
    const auto celula = [&](char coluna, int linha) { return QByteArray(1, coluna) + QByteArray::number(linha); };
    const char* const titulos[] = {"Parcela", "Juros", "Amortização", "Extra", "Saldo devedor"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(r.texto(celula(char('C' + k), cabecalho).constData()), QString::fromUtf8(titulos[k])) << k;
        EXPECT_EQ(r.texto(celula(char('I' + k), cabecalho).constData()), QString::fromUtf8(titulos[k])) << k;
    }
    const int mes24 = cabecalho + 24;
    ASSERT_EQ(r.numero(celula('A', mes24).constData()), 24);
    EXPECT_EQ(r.numero(celula('G', mes24 - 1).constData()), 396976.43);
    EXPECT_EQ(r.numero(celula('C', mes24).constData()), 3280.39);
    EXPECT_EQ(r.numero(celula('E', mes24).constData()), 144.28);
    EXPECT_EQ(r.numero(celula('F', mes24).constData()), 20000);
    EXPECT_EQ(r.numero(celula('G', mes24).constData()), 376832.15);
    EXPECT_EQ(r.numero(celula('L', mes24).constData()), 20000);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.valor(celula('F', mes24 + 1).constData())));
    EXPECT_EQ(r.numero(celula('C', mes24 + 1).constData()), 3115.06);

    // The summary's last rows, as on the screen.
    const int ultima = r.linha_com(QStringLiteral("Última parcela"));
    ASSERT_GT(ultima, 0);
    EXPECT_EQ(r.texto(celula('B', ultima - 1).constData()), QStringLiteral("Parcela após a 1ª amortização extra"));
    EXPECT_EQ(r.numero(celula('E', ultima - 1).constData()), 3115.06);
    EXPECT_EQ(r.texto(celula('E', ultima).constData()), QStringLiteral("R$ 405,28 (mês 360)"));
    EXPECT_EQ(r.texto(celula('H', ultima).constData()), QStringLiteral("R$ 175,00 (mês 288)"));

    const sheet::Worksheet& ws = r.relatorio.sheet(0);
    ASSERT_EQ(ws.charts.size(), 1u);
    EXPECT_EQ(ws.charts[0].series[1].values,
              QStringLiteral("'Análise'!$I$%1:$I$%2").arg(cabecalho + 1).arg(cabecalho + 360));
    sheet::render::PageRenderer paginas;
    paginas.setWorkbook(&r.relatorio);
    for (const sheet::render::Page& p : paginas.layout().pages) {
        ASSERT_EQ(p.cols.size(), 1u);
        EXPECT_EQ(p.cols[0].first, 0);
        EXPECT_GE(p.cols[0].last, 12);  // through M
    }
}

// A printed page carries the schedules' headings only above months: a page
// that holds nothing but what follows the schedules (the notes, the extra
// payments, the costs) goes without them. 10 000,00 at 2 % with a payment
// of 1 000,00 after month 6: over 22 and 87 months the notes spill onto a
// page of their own, over 60 every page has months.
TEST(RelatorioComparacao, CabecalhosSoSobreMeses)
{
    int sem_meses = 0;
    for (int n : {22, 60, 87}) {
        Relatorio r;
        ASSERT_TRUE(r.gera(10000, n, 2, {{6, 100000, 0}}));
        const sheet::Worksheet& ws = r.relatorio.sheet(0);
        int ultimo_mes = -1;  // zero-based row of the last month
        for (int linha = 0; linha < ws.rowCount(); ++linha)
            if (std::holds_alternative<double>(ws.value(linha, 0)))
                ultimo_mes = linha;
        ASSERT_GT(ultimo_mes, 0);
        sheet::render::PageRenderer paginas;
        paginas.setWorkbook(&r.relatorio);
        const auto& pages = paginas.layout().pages;
        ASSERT_GT(pages.size(), 1u);
        for (size_t i = 1; i < pages.size(); ++i) {
            const bool com_meses = pages[i].rows.back().first <= ultimo_mes;
            EXPECT_EQ(pages[i].rows.size(), com_meses ? 2u : 1u) << n << " página " << i + 1;
            sem_meses += com_meses ? 0 : 1;
        }
    }
    EXPECT_GT(sem_meses, 0);
}

// What the screen says under the summary the report says after the sentence,
// and the list of extra payments names the systems in which one was not
// made. 10 000,00 over 12 months at 1 % (worked in the engine's tests):
// 20 000,00 after month 2 pays both systems off, 100,00 in month 6 is made in
// neither. 100 000,00 over 360 months at 5 % ends with a last instalment of
// 105 000,00.
TEST(RelatorioComparacao, AvisosENaoAplicadas)
{
    Relatorio r;
    ASSERT_TRUE(r.gera(10000, 12, 1, {{2, 2000000, 0}, {6, 10000, 0}}));
    const int titulo = r.linha_com(QStringLiteral("Amortizações extraordinárias"));
    ASSERT_GT(titulo, 0);
    const QByteArray h = "H" + QByteArray::number(titulo + 2);
    EXPECT_EQ(r.texto(h.constData()),
              QStringLiteral("uma vez — não aplicada (o financiamento já terminou) na Price e no SAC"));
    bool achou = false;
    for (int linha = 20; linha < 40 && !achou; ++linha)
        achou = r.texto(("B" + QByteArray::number(linha)).constData())
                    .endsWith(QStringLiteral("Amortização extra do mês 6 (R$ 100,00): não aplicada (o financiamento "
                                             "já terminou) na Price e no SAC."));
    EXPECT_TRUE(achou);

    ASSERT_TRUE(r.gera(100000, 360, 5));
    EXPECT_TRUE(r.texto("B25").endsWith(QStringLiteral(
        "em centavos inteiros a tabela Price termina com uma parcela final de R$ 105.000,00.")))
        << r.texto("B25").toStdString();
}
