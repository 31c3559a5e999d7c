// Price and SAC side by side: the SAC is the SAC calculator's own schedule,
// the summaries add up the schedules, the sentence compares them.
#include "calc/comparacao.h"
#include "calc/definicoes.h"
#include "calc/formatacao.h"
#include "calc/sac.h"
#include "calc/tabela_comparacao.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using namespace calc;

namespace {

Pedido pedido(double pv, int n, double juros)
{
    Pedido p;
    p.vPresente = pv;
    p.vQtde = n;
    p.vJuros = juros;
    return p;
}

double cents(double v) { return std::round(v * 100) / 100; }

class Comparacao_ : public testing::Test {
protected:
    void SetUp() override { Restaura_Padroes(); }
};

// PV 10000, 24 months at 2 %: the Price's sums are LibreOffice's (case 1 of
// price_cases.csv: PMT 528,71, last 528,60); the SAC's are the SAC
// calculator's (interest 2499,92, first 616,67, last 425,00).
TEST_F(Comparacao_, ResumoDosDoisSistemas)
{
    const Comparacao c = Compara_Price_SAC(pedido(10000, 24, 2));
    EXPECT_EQ(c.Meses(), 24);

    const ResumoSistema& p = c.resumo_price;
    EXPECT_EQ(p.Parcelas, 24);
    EXPECT_EQ(p.Primeira, 528.71);
    EXPECT_EQ(p.Ultima, 528.60);
    EXPECT_EQ(p.Maior, 528.71);
    EXPECT_EQ(p.Total_Pago, 12688.93);
    EXPECT_EQ(p.Total_Juros, 2688.93);

    const ResumoSistema& s = c.resumo_sac;
    EXPECT_EQ(s.Parcelas, 24);
    EXPECT_EQ(cents(s.Primeira), 616.67);
    EXPECT_EQ(cents(s.Ultima), 425.00);
    EXPECT_EQ(s.Maior, s.Primeira);
    EXPECT_EQ(s.Total_Juros, 2499.92);
    EXPECT_EQ(s.Total_Pago, 12499.92);

    const std::vector<LinhaResumo> linhas = Linhas_Resumo(c);
    ASSERT_EQ(linhas.size(), 11u);
    EXPECT_EQ(linhas[0].rotulo, QStringLiteral("Valor financiado (com custos)"));
    EXPECT_EQ(linhas[0].price, 10000);
    EXPECT_EQ(linhas[3].rotulo, QStringLiteral("Primeira parcela"));
    EXPECT_EQ(linhas[6].rotulo, QStringLiteral("Total de juros"));
    EXPECT_EQ(linhas[6].price, 2688.93);
    EXPECT_EQ(linhas[8].rotulo, QStringLiteral("Total pago"));
    EXPECT_EQ(linhas[9].rotulo, QStringLiteral("CET ao mês"));
    EXPECT_EQ(linhas[9].tipo, LinhaResumo::Tipo::Percentual);
    EXPECT_EQ(linhas[10].rotulo, QStringLiteral("CET ao ano"));
    // No costs: the loan's rate, 2 % a month and 1,02¹² − 1 a year (the IRR
    // of the whole-cent payments would be 1,99992 %; see custo_efetivo.h).
    EXPECT_DOUBLE_EQ(linhas[9].price, 2);
    EXPECT_DOUBLE_EQ(linhas[9].sac, 2);
    EXPECT_NEAR(linhas[10].price, 26.8241794562545, 1e-9);
    EXPECT_TRUE(Linhas_Custos(c).empty());

    EXPECT_EQ(Texto_Comparacao(c), QStringLiteral("O SAC paga R$ 189,01 a menos de juros que a Price. "
                                                  "A primeira parcela da Price é R$ 87,96 menor que a do SAC. "
                                                  "Os dois sistemas têm o mesmo CET, de 2,000% ao mês (26,824% ao "
                                                  "ano)."));
}

// The same request through the SAC calculator's code gives the same schedule.
TEST_F(Comparacao_, SacEhODaCalculadoraSac)
{
    for (auto [pv, n, i] : {std::tuple{250000.0, 360, 0.75}, {1234.56, 1, 2.5}, {80000.0, 999, 0.01}}) {
        Pedido p = pedido(pv, n, i);
        TabelaSAC t;
        Monta_Tabela_SAC(p, t);
        const Comparacao c = Compara_Price_SAC(pedido(pv, n, i));
        ASSERT_EQ(c.sac.size(), t.size());
        EXPECT_EQ(c.resumo_sac.Primeira, p.vParcela);
        EXPECT_EQ(c.resumo_sac.Ultima, p.vFuturo);
        const MesComparado ultimo = Mes_Comparado(c, n);
        ASSERT_TRUE(ultimo.sac.has_value());
        EXPECT_EQ(ultimo.sac->Parcela, t.ultimo().Valor);
        EXPECT_EQ(ultimo.sac->Saldo_Devedor, t.ultimo().Saldo_Devedor);
    }
}

// A Price paid off before month n leaves its months after that empty.
TEST_F(Comparacao_, MesesDepoisDoFimDeUmSistemaFicamVazios)
{
    const Comparacao c = Compara_Price_SAC(pedido(10000, 360, 3));
    EXPECT_EQ(c.resumo_price.Parcelas, 335);
    EXPECT_EQ(c.Meses(), 360);
    EXPECT_TRUE(Mes_Comparado(c, 335).price.has_value());
    EXPECT_EQ(Mes_Comparado(c, 335).price->Saldo_Devedor, 0);
    EXPECT_FALSE(Mes_Comparado(c, 336).price.has_value());
    EXPECT_TRUE(Mes_Comparado(c, 336).sac.has_value());
}

// Lowering the instalment, "Parcela após a 1ª amortização extra" has nothing
// to show for a system whose first extra payment paid the loan off, nor for
// one that made none: 10 000 over 360 months at 3 % ends in month 335 under
// Price, so a payment after month 340 is the SAC's alone. The last
// instalment leaves its place among the others for the end of the summary,
// with its month, and is listed once.
TEST_F(Comparacao_, ParcelaAposAPrimeiraSemValor)
{
    const auto linha = [](const Comparacao& c, const QString& rotulo) {
        const std::vector<LinhaResumo> linhas = Linhas_Resumo(c);
        EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(), [&](const LinhaResumo& l) { return l.rotulo == rotulo; }), 1)
            << rotulo.toStdString();
        const auto l = std::find_if(linhas.begin(), linhas.end(), [&](const LinhaResumo& l) { return l.rotulo == rotulo; });
        return l == linhas.end() ? LinhaResumo{} : *l;
    };
    const QString apos = QStringLiteral("Parcela após a 1ª amortização extra");
    const Amortizacao_Extra depois_da_price[] = {{340, 10000, 0}};  // 100,00
    const Comparacao so_sac = Compara_Price_SAC(pedido(10000, 360, 3), depois_da_price, Modo_Extra::Reduzir_Parcela);
    const std::vector<LinhaResumo> linhas = Linhas_Resumo(so_sac);
    ASSERT_GE(linhas.size(), 2u);
    EXPECT_EQ(linhas[linhas.size() - 2].rotulo, apos);
    EXPECT_EQ(linhas.back().rotulo, QStringLiteral("Última parcela"));
    EXPECT_EQ(linha(so_sac, apos).texto_price, QStringLiteral("—"));
    EXPECT_EQ(linha(so_sac, apos).texto_sac, QString());
    EXPECT_GT(linha(so_sac, apos).sac, 0);
    // The Price's last instalment: month 335, as without the payment.
    EXPECT_EQ(linha(so_sac, QStringLiteral("Última parcela")).texto_price,
              QStringLiteral("%1 (mês 335)").arg(Ret_VLR(so_sac.price.back().Parcela)));

    const Amortizacao_Extra tudo[] = {{2, 2000000, 0}};
    const Comparacao quitado = Compara_Price_SAC(pedido(10000, 360, 3), tudo, Modo_Extra::Reduzir_Parcela);
    EXPECT_EQ(linha(quitado, apos).texto_price, QStringLiteral("nenhuma (quitado)"));
    EXPECT_EQ(linha(quitado, apos).texto_sac, QStringLiteral("nenhuma (quitado)"));
    EXPECT_TRUE(Texto_Comparacao(quitado).endsWith(
        QStringLiteral("e o financiamento termina no mês 2, quitado por uma amortização extra.")));

    // Shortening the term keeps the last instalment in its place.
    const Comparacao prazo = Compara_Price_SAC(pedido(10000, 360, 3), tudo, Modo_Extra::Reduzir_Prazo);
    EXPECT_EQ(Linhas_Resumo(prazo)[4].rotulo, QStringLiteral("Última parcela"));
    EXPECT_EQ(linha(prazo, QStringLiteral("Última parcela")).texto_price, QString());
    EXPECT_EQ(Linhas_Resumo(prazo).back().rotulo, QStringLiteral("Meses a menos"));
}

// The house loan: R$ 400.000,00 over 420 months at 0,79 % with R$ 20.000,00
// of FGTS after every 24th month, lowering the instalment. Worked in exact
// fractions by fixtures/make_casa_fgts.py: Price's instalment of 3.280,39
// falls to 3.115,06 in month 25 and, after 14 lowerings, to 405,28 in month
// 360, when the 15th payment covers the balance; the SAC's falls to 3.723,30
// and ends at 175,00 in month 288.
TEST_F(Comparacao_, CasaComFgtsReduzindoAParcela)
{
    const Amortizacao_Extra fgts[] = {{24, 2000000, 24}};
    const Comparacao c = Compara_Price_SAC(pedido(400000, 420, 0.79), fgts, Modo_Extra::Reduzir_Parcela);
    const std::vector<LinhaResumo> linhas = Linhas_Resumo(c);
    ASSERT_GE(linhas.size(), 2u);
    const LinhaResumo& apos = linhas[linhas.size() - 2];
    EXPECT_EQ(apos.rotulo, QStringLiteral("Parcela após a 1ª amortização extra"));
    EXPECT_EQ(Texto_Resumo(apos, true), QStringLiteral("R$ 3.115,06"));
    EXPECT_EQ(Texto_Resumo(apos, false), QStringLiteral("R$ 3.723,30"));
    EXPECT_EQ(linhas.back().rotulo, QStringLiteral("Última parcela"));
    EXPECT_EQ(Texto_Resumo(linhas.back(), true), QStringLiteral("R$ 405,28 (mês 360)"));
    EXPECT_EQ(Texto_Resumo(linhas.back(), false), QStringLiteral("R$ 175,00 (mês 288)"));
    EXPECT_EQ(c.economia_price.Mes_Apos_Primeira, 25);
    EXPECT_EQ(c.price.front().Parcela, 3280.39);

    const QString texto = Texto_Comparacao(c);
    EXPECT_TRUE(texto.contains(QStringLiteral(
        "Na Price, as amortizações extras de R$ 299.306,26 economizam R$ 360.097,52 de juros e o financiamento "
        "termina no mês 360, quitado por uma amortização extra.")))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral(
        "No SAC, as amortizações extras de R$ 231.265,21 economizam R$ 246.630,54 de juros e o financiamento "
        "termina no mês 288, quitado por uma amortização extra.")))
        << texto.toStdString();

    // Without the last payments neither is paid off by one: the sentence
    // gives the instalment after the last payment, as before.
    const Amortizacao_Extra tres[] = {{24, 2000000, 0}, {48, 2000000, 0}, {72, 2000000, 0}};
    const Comparacao d = Compara_Price_SAC(pedido(400000, 420, 0.79), tres, Modo_Extra::Reduzir_Parcela);
    EXPECT_TRUE(Texto_Comparacao(d).contains(QStringLiteral(" de juros e a parcela passa a R$ ")));
    EXPECT_FALSE(Texto_Comparacao(d).contains(QStringLiteral("quitado")));
    EXPECT_TRUE(Texto_Resumo(Linhas_Resumo(d).back(), true).endsWith(QStringLiteral(" (mês 420)")));
}

// One instalment: both systems charge one month of interest on PV.
TEST_F(Comparacao_, UmaParcelaIgualNosDois)
{
    const Comparacao c = Compara_Price_SAC(pedido(1234.56, 1, 2.5));
    EXPECT_EQ(c.resumo_price.Primeira, 1265.42); // 1234,56 + 30,86 (30,864 cut)
    EXPECT_EQ(cents(c.resumo_sac.Primeira), 1265.42);
    // No costs, so the CET is the rate: 2,5 % a month, 1,025¹² − 1 = 34,489 %
    // a year (1265,42 / 1234,56 − 1, the payment's own rate, is 2,4997 %).
    EXPECT_EQ(Texto_Comparacao(c), QStringLiteral("Os dois sistemas pagam os mesmos juros. "
                                                  "A primeira parcela é a mesma nos dois sistemas. "
                                                  "Os dois sistemas têm o mesmo CET, de 2,500% ao mês (34,489% ao "
                                                  "ano)."));
}

// The vehicle offer of the screen's tests (LibreOffice's figures in
// tests/app/fixtures/comparar_custos/custos.csv): each system on its own
// amount financed, the totals and CETs, the costs listed for the report, the
// insurance of every month, and the sentence on the CET.
TEST_F(Comparacao_, CustosPorSistema)
{
    Custos_Contrato custos;
    custos.Tarifas = 120000;
    custos.Seguro = 1500;
    const Comparacao c = Compara_Price_SAC(pedido(45000, 48, 1.79), custos);
    ASSERT_FALSE(c.recusa.recusada());
    EXPECT_EQ(c.resumo_price.Valor_Financiado, 47695.73);
    EXPECT_EQ(c.resumo_price.IOF, 1495.73);
    EXPECT_EQ(c.resumo_sac.Valor_Financiado, 47640.90);
    EXPECT_EQ(c.resumo_sac.IOF, 1440.90);
    EXPECT_EQ(c.resumo_sac.Tarifas, 1200);
    // 48 × 15,00 of insurance on top of LibreOffice's totals.
    EXPECT_EQ(c.resumo_price.Seguro_Total, 720);
    EXPECT_NEAR(c.resumo_price.Total_Pago, 71484.76 + 720, 1e-9);
    EXPECT_NEAR(c.resumo_sac.Total_Pago, 68533.57 + 720, 1e-9);
    EXPECT_EQ(c.price.front().Parcela, 1489.27);
    EXPECT_EQ(Mes_Comparado(c, 48).sac->Seguro, 15);
    EXPECT_TRUE(c.Com_Seguro());

    const std::vector<LinhaCusto> linhas = Linhas_Custos(c);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].rotulo, QStringLiteral("Tarifas incluídas no financiamento"));
    EXPECT_EQ(linhas[0].valor, QStringLiteral("R$ 1.200,00"));
    EXPECT_EQ(linhas[1].rotulo, QStringLiteral("IOF (pessoa física)"));
    EXPECT_EQ(linhas[1].valor, QStringLiteral("0,0082% ao dia + 0,38%"));
    EXPECT_EQ(linhas[2].rotulo, QStringLiteral("Seguro e outras despesas mensais"));
    EXPECT_EQ(linhas[2].valor, QStringLiteral("R$ 15,00"));

    // SAC pays less interest, yet LibreOffice's CETs put Price first: the
    // sentence says why.
    EXPECT_LT(c.resumo_sac.Total_Juros, c.resumo_price.Total_Juros);
    EXPECT_TRUE(Texto_Comparacao(c).endsWith(QStringLiteral(
        "O SAC paga menos juros porque o seu saldo devedor cai mais depressa; o seu CET é maior porque as tarifas "
        "e o IOF, cobrados sobre o valor financiado, pesam sobre menos dinheiro emprestado por menos tempo.")))
        << Texto_Comparacao(c).toStdString();

    // Paid at signing, without IOF: PV is the amount financed.
    custos.Tarifas_Financiadas = false;
    custos.Com_IOF = false;
    const Comparacao d = Compara_Price_SAC(pedido(45000, 48, 1.79), custos);
    EXPECT_EQ(d.resumo_price.Valor_Financiado, 45000);
    EXPECT_EQ(Linhas_Custos(d)[0].rotulo, QStringLiteral("Tarifas pagas na assinatura"));
    EXPECT_EQ(Linhas_Custos(d).size(), 2u);
    EXPECT_GT(d.resumo_price.CET_Mensal, 1.79);

    // Refused costs leave only the refusal.
    custos.Seguro = -1;
    const Comparacao r = Compara_Price_SAC(pedido(45000, 48, 1.79), custos);
    EXPECT_EQ(r.recusa.foco, Campo_Custo::Seguro);
    EXPECT_TRUE(r.price.empty());
    EXPECT_EQ(r.Meses(), 0);
}

// When the lower CET belongs to the system that pays more interest, the
// sentence explains it with the costs there are; it says nothing when they
// agree, when either is the same in both, or when no fee or IOF explains it.
TEST_F(Comparacao_, CetContraJuros)
{
    const QString sac = QStringLiteral(
        "O SAC paga menos juros porque o seu saldo devedor cai mais depressa; o seu CET é maior porque ");
    const QString price = QStringLiteral(
        "A Price paga menos juros porque o seu saldo devedor cai mais depressa; o seu CET é maior porque ");
    const QString fim = QStringLiteral(" sobre o valor financiado, pesam sobre menos dinheiro emprestado por menos tempo.");
    const QString fim_iof = QStringLiteral(" sobre o valor financiado, pesa sobre menos dinheiro emprestado por menos tempo.");
    const struct {
        double juros_price, juros_sac, cet_price, cet_sac, tarifas, iof;
        QString frase;  // empty: none
    } casos[] = {
        {4000, 3000, 2.232, 2.267, 1200, 1400, sac + QStringLiteral("as tarifas e o IOF, cobrados") + fim},
        {3000, 4000, 2.267, 2.232, 1200, 1400, price + QStringLiteral("as tarifas e o IOF, cobrados") + fim},
        {4000, 3000, 2.232, 2.267, 0, 1400, sac + QStringLiteral("o IOF, cobrado") + fim_iof},
        {4000, 3000, 2.232, 2.267, 1200, 0, sac + QStringLiteral("as tarifas, cobradas") + fim},
        {4000, 3000, 2.267, 2.232, 1200, 1400, {}},    // they agree
        {4000, 3000, 2.2321, 2.2324, 1200, 1400, {}},  // the same CET as shown
        {3000, 3000, 2.232, 2.267, 1200, 1400, {}},    // the same interest
        {4000, 3000, 2.232, 2.267, 0, 0, {}},          // nothing to explain it
    };
    for (const auto& k : casos) {
        Comparacao c;
        c.resumo_price.Total_Juros = k.juros_price;
        c.resumo_sac.Total_Juros = k.juros_sac;
        c.resumo_price.CET_Mensal = k.cet_price;
        c.resumo_sac.CET_Mensal = k.cet_sac;
        c.resumo_price.Tarifas = c.resumo_sac.Tarifas = k.tarifas;
        c.resumo_price.IOF = c.resumo_sac.IOF = k.iof;
        const QString texto = Texto_Comparacao(c);
        if (k.frase.isEmpty())
            EXPECT_FALSE(texto.contains(QStringLiteral("paga menos juros porque"))) << texto.toStdString();
        else
            EXPECT_TRUE(texto.endsWith(QLatin1Char(' ') + k.frase)) << texto.toStdString();
    }
}

// Every amount and sum must stay within R$ 10 trillion (10^15 cents):
// amount + n · (amount · rate + insurance). Worked by hand for R$ 100
// billion (10^13 cents) over 999 months: at 9,9 % a month 10^13 · (1 + 999 ·
// 0,099) = 9,9901 · 10^14 fits; at 10 % 10^13 · 100,9 does not, nor does
// 9,9 % with R$ 100 million of insurance a month (+ 999 · 10^10). The
// findings' 9 999 999 999 999,00 at 99 999 % a month, and at 1 % over 360
// months (10^15 · 4,6), are refused too; nothing is computed for them.
TEST_F(Comparacao_, ValoresGrandesDemaisSaoRecusados)
{
    const struct {
        double pv;
        int n;
        double juros;
        qint64 seguro;
        bool cabe;
    } casos[] = {
        {1e11, 999, 9.9, 0, true},           {1e11, 999, 10, 0, false},
        {1e11, 999, 9.9, 10'000'000'000, false}, {9999999999999.0, 999, 99999, 0, false},
        {9999999999999.0, 360, 1, 0, false}, {100000, 999, 99999, 0, true},
    };
    for (const auto& c : casos) {
        Custos_Contrato custos;
        custos.Com_IOF = false;
        custos.Seguro = c.seguro;
        const Comparacao r = Compara_Price_SAC(pedido(c.pv, c.n, c.juros), custos);
        if (c.cabe) {
            EXPECT_FALSE(r.recusa.recusada()) << c.pv << " " << c.juros;
            ASSERT_FALSE(r.price.empty());
            EXPECT_EQ(r.price.back().Saldo, 0);
            EXPECT_EQ(r.sac.back().Saldo, 0);
            continue;
        }
        EXPECT_EQ(r.recusa.mensagem, QStringLiteral("Os valores informados são grandes demais para serem calculados."))
            << c.pv << " " << c.juros;
        EXPECT_EQ(r.recusa.foco, Campo_Custo::Presente);
        EXPECT_TRUE(r.price.empty() && r.sac.empty());
        if (c.seguro == 0) {
            EXPECT_TRUE(Monta_Cronograma(Sistema::Price, {std::llround(c.pv * 100), c.n, c.juros}).empty());
        }
    }
}

// Where whole cents cannot follow the Price rule, the notes say so. Worked
// out exactly (integer cents, 60-digit decimals): 100 000,00 over 360 months
// at 5 % has the exact PMT 5 000,000118, rounded to 5 000,00 = the first
// month's interest, so nothing is amortised until the last instalment of
// 105 000,00; the exact first amortisation PV · i / ((1 + i)^n − 1) is 0,0118
// cents. 10 000,00 at 3 % ends in month 335 (first amortisation 0,72 cents),
// 100 000,00 at 3 % in month 359 (7,17 cents: the fractions left each month
// add up instead); at 1 % the last instalment, 90,50, is an ordinary one.
TEST_F(Comparacao_, NotaQuandoAPriceNaoTemNParcelasIguais)
{
    const QString abaixo = QStringLiteral(
        "Com essa taxa e esse prazo, a amortização dos primeiros meses é menor que um centavo: em centavos inteiros ");
    const QString fracoes = QStringLiteral(
        "Com essa taxa e esse prazo, as frações de centavo deixadas em cada mês crescem com os juros: em centavos "
        "inteiros ");
    const struct {
        double pv;
        int n;
        double juros;
        QString aviso;
    } casos[] = {
        {100000, 360, 5, abaixo + QStringLiteral("a tabela Price termina com uma parcela final de R$ 105.000,00.")},
        {10000, 360, 3, abaixo + QStringLiteral("a tabela Price termina no mês 335.")},
        {100000, 360, 3, fracoes + QStringLiteral("a tabela Price termina no mês 359.")},
        {10000, 360, 1, QString()},
    };
    for (const auto& c : casos) {
        const Comparacao r = Compara_Price_SAC(pedido(c.pv, c.n, c.juros));
        EXPECT_EQ(Avisos_Comparacao(r), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso}) << c.pv << " " << c.juros;
    }
    EXPECT_EQ(Compara_Price_SAC(pedido(100000, 360, 5)).resumo_price.Ultima, 105000);
}

// An extra payment whose month comes after a schedule has ended is listed as
// not made for that system. 100 000,00 over 999 months at 1 %: the Price ends
// in month 986 (worked out exactly as above), the SAC runs to 999, so a
// payment in month 998 is the SAC's alone (and pays it off). 10 000,00 over 12 months: a
// payment of 20 000,00 after month 2 pays both off, one in month 6 is made in
// neither, and the table lists month 6 after the schedules' two months.
TEST_F(Comparacao_, AmortizacaoDepoisDoFimNaoAplicada)
{
    const Amortizacao_Extra depois[] = {{998, 500000, 0}};
    const Comparacao c = Compara_Price_SAC(pedido(100000, 999, 1), depois);
    EXPECT_EQ(c.price.size(), 986u);
    EXPECT_EQ(Avisos_Comparacao(c),
              QStringList({QStringLiteral("Com essa taxa e esse prazo, as frações de centavo deixadas em cada mês "
                                          "crescem com os juros: em centavos inteiros, sem as amortizações extras, a "
                                          "tabela Price termina no mês 986."),
                           QStringLiteral("Amortização extra do mês 998 (R$ 5.000,00): não aplicada (o "
                                          "financiamento já terminou) na Price.")}));
    const std::vector<Coluna_Tabela> colunas = Colunas_Tabela(c);
    const auto coluna = [&](const QString& titulo) {
        for (const Coluna_Tabela& k : colunas)
            if (k.titulo == titulo)
                return k;
        ADD_FAILURE() << titulo.toStdString();
        return Coluna_Tabela{};
    };
    EXPECT_EQ(Celula(c, coluna(QStringLiteral("Extra Price")), 998).texto,
              QStringLiteral("não aplicada (o financiamento já terminou)"));
    // In the SAC it pays off what is left after instalment 998: one
    // amortisation, 100 000 / 999 (up to the running balance's rounding).
    EXPECT_NEAR(Celula(c, coluna(QStringLiteral("Extra SAC")), 998).valor, 100000.0 / 999, 1e-6);
    EXPECT_EQ(Celula(c, coluna(QStringLiteral("Extra Price")), 997).tipo, Celula_Tabela::Tipo::Vazia);

    const Amortizacao_Extra quitado[] = {{2, 2000000, 0}, {6, 10000, 0}};
    const Comparacao d = Compara_Price_SAC(pedido(10000, 12, 1), quitado);
    EXPECT_EQ(Meses_Tabela(d), std::vector<int>({1, 2, 6}));
    EXPECT_EQ(Avisos_Comparacao(d), QStringList{QStringLiteral(
                                        "Amortização extra do mês 6 (R$ 100,00): não aplicada (o financiamento já "
                                        "terminou) na Price e no SAC.")});
    EXPECT_EQ(Celula(d, Colunas_Tabela(d)[0], 6).valor, 6);
    EXPECT_EQ(Celula(d, Colunas_Tabela(d)[2], 6).tipo, Celula_Tabela::Tipo::Vazia);
}

// One column list: the table, the report and the CSV all show the extra
// payments' and the insurance's columns when there are any.
TEST_F(Comparacao_, ColunasDaTabela)
{
    const auto titulos = [](const Comparacao& c) {
        QStringList t;
        for (const Coluna_Tabela& k : Colunas_Tabela(c))
            t << k.titulo;
        return t;
    };
    EXPECT_EQ(titulos(Compara_Price_SAC(pedido(1000, 3, 1.5))),
              QStringList({"Nº", "Vencimento", "Parcela Price", "Juros Price", "Amortização Price", "Saldo devedor Price",
                           "Parcela SAC", "Juros SAC", "Amortização SAC", "Saldo devedor SAC"}));
    Custos_Contrato custos;
    custos.Com_IOF = false;
    custos.Seguro = 1500;
    const Amortizacao_Extra extra[] = {{1, 10000, 0}};
    const Comparacao c = Compara_Price_SAC(pedido(1000, 3, 1.5), custos, extra);
    EXPECT_EQ(titulos(c), QStringList({"Nº", "Vencimento", "Parcela Price", "Juros Price", "Amortização Price", "Extra Price",
                                       "Seguro Price", "Saldo devedor Price", "Parcela SAC", "Juros SAC",
                                       "Amortização SAC", "Extra SAC", "Seguro SAC", "Saldo devedor SAC"}));
    EXPECT_EQ(Colunas_Tabela(c)[5].campo, QStringLiteral("Price_Extra"));
    EXPECT_EQ(Celula(c, Colunas_Tabela(c)[6], 3).valor, 15);
    // Not dated: the due dates' column is there, empty.
    EXPECT_EQ(Celula(c, Colunas_Tabela(c)[1], 3).tipo, Celula_Tabela::Tipo::Vazia);

    // Dated with row 0 (signed 31/01/2025, first due date 31/03/2025): the
    // rows open with it, its caption, its date, and only the interest and
    // the balance.
    const Comparacao d = Compara_Price_SAC(pedido(1000, 3, 1.5), custos, {}, Modo_Extra::Reduzir_Prazo,
                                           Datas_Contrato{QDate(2025, 1, 31), QDate(2025, 3, 31)});
    const std::vector<Coluna_Tabela> k = Colunas_Tabela(d);
    EXPECT_EQ(Meses_Tabela(d), std::vector<int>({0, 1, 2, 3}));
    EXPECT_EQ(Celula(d, k[0], 0).texto, QStringLiteral("Juros até um mês antes do 1º vencimento"));
    EXPECT_EQ(Celula(d, k[1], 0).texto, QStringLiteral("28/02/2025"));
    EXPECT_EQ(Celula(d, k[1], 2).texto, QStringLiteral("30/04/2025"));
    EXPECT_EQ(Celula(d, k[2], 0).tipo, Celula_Tabela::Tipo::Vazia);  // no instalment
    EXPECT_EQ(Celula(d, k[3], 0).valor, 15.50);
    EXPECT_EQ(Celula(d, k[5], 0).tipo, Celula_Tabela::Tipo::Vazia);  // nor insurance
    EXPECT_EQ(Celula(d, k[6], 0).valor, 1015.50);
}

} // namespace
