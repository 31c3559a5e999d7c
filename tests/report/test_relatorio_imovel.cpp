// The house loan report: its template filled with the offer's inputs, the
// extra payments, the summary of both systems, the sentence on the income,
// both schedules side by side and the chart, checked cell by cell against
// the figures make_imovel.py worked out apart from the program
// (tests/calc/fixtures/imovel.csv and imovel_resumo.csv); the extra
// payments' columns hidden when none was made; the schedules' headings at
// the top of every printed page; money in the settings' currency and
// decimals.
#include "calc/definicoes.h"
#include "calc/formatacao.h"
#include "calc/formatos_planilha.h"
#include "calc/imovel.h"
#include "calc/imovel_resumo.h"
#include "report/relatorio_imovel.h"
#include "sheet/model/cell_ref.h"
#include "sheet/numfmt/numfmt.h"
#include "sheet/render/page_renderer.h"
#include "tests/support/casos_imovel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Relatorio {
    sheet::Workbook buffer, relatorio;
    sheet::ReportEngine motor;
    calc::Financiamento_Imovel f;

    bool gera(const calc::Dados_Imovel& d)
    {
        f = calc::Calcula_Imovel(d);
        if (f.recusa.recusada())
            return false;
        calc::Ret_VLR(0);
        calc::Ret_PER(0);
        const report::Formatos_Imovel formatos{calc::Moeda, calc::Formato_Moeda(calc::Moeda, calc::Formato_Valor_Cache),
                                               calc::Formato_Valor_Cache,
                                               calc::Formato_Percentual(calc::Formato_Percentual_Cache)};
        return report::Gera_Relatorio_Imovel(f, formatos, buffer, relatorio, motor).ok;
    }
    sheet::Value valor(int coluna, int linha) const { return relatorio.sheet(0).value(linha - 1, coluna); }
    double numero(int coluna, int linha) const
    {
        const sheet::Value v = valor(coluna, linha);
        const double* d = std::get_if<double>(&v);
        return d ? *d : -1e300;
    }
    QString texto(int coluna, int linha) const
    {
        const sheet::Value v = valor(coluna, linha);
        const QString* s = std::get_if<QString>(&v);
        return s ? *s : QString();
    }
    bool vazia(int coluna, int linha) const { return std::holds_alternative<std::monostate>(valor(coluna, linha)); }
    // What the cell shows: its value in its number format.
    QString mostrado(int coluna, int linha) const
    {
        const sheet::Cell* c = relatorio.sheet(0).find(linha - 1, coluna);
        const double* v = c ? std::get_if<double>(&c->value) : nullptr;
        if (!v)
            return {};
        return sheet::numfmt::text(relatorio.format(c->format).numberFormat, *v, calc::Separadores_Regionais())
            .trimmed();
    }
};

// Columns (zero-based) and rows (one-based) of the filled report.
constexpr int B = 1, G = 6, K = 10, S = 18;
constexpr int kPrice = 2, kSAC = 13;

// Where the rows land: the extra payments' three rows go without payments
// and grow with them; the eleven summary lines push the rest nine rows down.
struct Linhas {
    explicit Linhas(size_t extras) : desloc(extras ? static_cast<int>(extras) - 1 : -3) {}
    int desloc;
    int resumo() const { return 18 + desloc; }
    int frase() const { return 30 + desloc; }
    int titulos() const { return 51 + desloc; }
    int meses() const { return 53 + desloc; }
};

// A rate of the fixture as the summary shows it: three decimals, the comma.
QString taxa(const QString& v)
{
    return QString::number(v.toDouble(), 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char('%');
}

double reais(const QString& centavos)
{
    return centavos.toLongLong() / 100.0;
}

class RelatorioImovel : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { calc::Restaura_Padroes(); }
};

TEST_P(RelatorioImovel, ComoOsValoresCalculadosAParte)
{
    const QString id = QString::fromLatin1(GetParam());
    const calc::Dados_Imovel d = testes::Casos_Imovel().at(id);
    Relatorio r;
    ASSERT_TRUE(r.gera(d));
    EXPECT_TRUE(r.motor.unknownTags().isEmpty()) << r.motor.unknownTags().join(',').toStdString();
    const Linhas l(d.Extras.size());

    // The inputs, as the fixture's input file has them.
    EXPECT_EQ(r.texto(B, 2), QStringLiteral("Financiamento imobiliário"));
    EXPECT_EQ(r.texto(B, 4), QStringLiteral("Valor do imóvel"));
    EXPECT_DOUBLE_EQ(r.numero(G, 4), d.Imovel / 100.0);
    EXPECT_DOUBLE_EQ(r.numero(G, 5), d.Entrada / 100.0);
    EXPECT_DOUBLE_EQ(r.numero(G, 6), d.FGTS / 100.0);
    EXPECT_DOUBLE_EQ(r.numero(G, 7), (d.Imovel - d.Entrada - d.FGTS) / 100.0);
    EXPECT_DOUBLE_EQ(r.numero(G, 8), d.Prazo);
    EXPECT_DOUBLE_EQ(r.numero(G, 9), d.Juros_Anual / 100);
    EXPECT_NEAR(r.numero(G, 10), std::pow(1 + d.Juros_Anual / 100, 1.0 / 12) - 1, 1e-12);
    EXPECT_EQ(r.texto(G, 11), d.Contrato.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_DOUBLE_EQ(r.numero(S, 4), d.TR / 100);
    EXPECT_DOUBLE_EQ(r.numero(S, 5), d.MIP / 100);
    EXPECT_DOUBLE_EQ(r.numero(S, 6), d.DFI / 100);
    EXPECT_DOUBLE_EQ(r.numero(S, 7), d.Taxa_Adm / 100.0);
    EXPECT_DOUBLE_EQ(r.numero(S, 8), d.Renda / 100.0);
    EXPECT_DOUBLE_EQ(r.numero(S, 9), d.Comprometimento / 100);
    EXPECT_EQ(r.texto(S, 10), d.Primeiro_Vencimento.toString(QStringLiteral("dd/MM/yyyy")));

    // The months of both systems; the due dates of the extra payments.
    std::map<int, QString> vencimentos;
    int meses = 0;
    bool com_extras = false;
    for (const QStringList& e : calc_teste::Le_Csv("imovel.csv")) {
        if (e[0] != id)
            continue;
        const int k = e[2].toInt();
        SCOPED_TRACE(testing::Message() << e[1].toStdString() << " mes " << k);
        const int linha = l.meses() + k - 1;
        const int col = e[1] == QLatin1String("P") ? kPrice : kSAC;
        EXPECT_EQ(r.numero(0, linha), k);
        EXPECT_EQ(r.texto(B, linha), e[3]);
        for (int c = 0; c < 10; ++c)
            EXPECT_DOUBLE_EQ(r.numero(col + c, linha), reais(e[4 + c])) << c;
        vencimentos[k] = e[3];
        meses = std::max(meses, k);
        com_extras = com_extras || e[12] != QLatin1String("0");
    }
    ASSERT_GT(meses, 0);
    // A system that ended first leaves its columns empty.
    const qsizetype fim_price = r.f.price.size(), fim_sac = r.f.sac.size();
    if (fim_price < meses) {
        EXPECT_TRUE(r.vazia(kPrice + 9, l.meses() + meses - 1));
    }
    if (fim_sac < meses) {
        EXPECT_TRUE(r.vazia(kSAC + 9, l.meses() + meses - 1));
    }
    // Nothing after the last month but the closing note.
    EXPECT_TRUE(r.vazia(0, l.meses() + meses));
    EXPECT_EQ(r.texto(B, l.meses() + meses + 1), report::Nota_Imovel());

    // The extra payments as asked for, and what they lower.
    for (size_t j = 0; j < d.Extras.size(); ++j) {
        const calc::Amortizacao_Extra& x = d.Extras[j];
        EXPECT_EQ(r.texto(B, 14 + static_cast<int>(j)), QStringLiteral("Mês %1 (%2)").arg(x.Mes).arg(vencimentos[x.Mes]));
        EXPECT_DOUBLE_EQ(r.numero(G, 14 + static_cast<int>(j)), x.Valor / 100.0);
    }
    if (!d.Extras.empty()) {
        EXPECT_EQ(r.texto(B, 13), QStringLiteral("Amortizações extraordinárias"));
        EXPECT_EQ(r.texto(B, 14 + static_cast<int>(d.Extras.size())),
                  d.Modo == calc::Modo_Extra::Reduzir_Prazo
                      ? QStringLiteral("As amortizações extras reduzem o prazo.")
                      : QStringLiteral("As amortizações extras reduzem o valor da parcela."));
    } else {
        EXPECT_EQ(r.texto(B, l.resumo() - 1), QStringLiteral("Resumo"));
    }

    // The summary, Price in G and SAC in K.
    const char* const rotulos[] = {"Valor financiado", "Primeiro encargo", "Último encargo", "Total de juros",
                                   "Total de correção (TR)", "Total de seguros e taxas", "Total pago", "CET ao mês",
                                   "CET ao ano", "Renda mínima", "Valor máximo financiável"};
    for (int j = 0; j < 11; ++j)
        EXPECT_EQ(r.texto(B, l.resumo() + j), QString::fromUtf8(rotulos[j])) << j;
    int sistemas = 0;
    for (const QStringList& e : calc_teste::Le_Csv("imovel_resumo.csv")) {
        if (e[0] != id)
            continue;
        SCOPED_TRACE(e[1].toStdString());
        const int c = e[1] == QLatin1String("P") ? G : K;
        const int linha = l.resumo();
        EXPECT_DOUBLE_EQ(r.numero(c, linha), (d.Imovel - d.Entrada - d.FGTS) / 100.0);
        EXPECT_DOUBLE_EQ(r.numero(c, linha + 1), reais(e[3]));
        EXPECT_DOUBLE_EQ(r.numero(c, linha + 2), reais(e[4]));
        EXPECT_DOUBLE_EQ(r.numero(c, linha + 3), reais(e[5]));
        EXPECT_DOUBLE_EQ(r.numero(c, linha + 4), reais(e[6]));
        EXPECT_DOUBLE_EQ(r.numero(c, linha + 5), reais(e[7]));
        EXPECT_DOUBLE_EQ(r.numero(c, linha + 6), reais(e[9]));
        EXPECT_EQ(r.texto(c, linha + 7), taxa(e[11]));
        EXPECT_EQ(r.texto(c, linha + 8), taxa(e[10]));
        EXPECT_DOUBLE_EQ(r.numero(c, linha + 9), reais(e[13]));
        EXPECT_DOUBLE_EQ(r.numero(c, linha + 10), reais(e[14]));
        ++sistemas;
    }
    EXPECT_EQ(sistemas, 2);
    EXPECT_EQ(r.texto(B, l.frase()), calc::Texto_Renda_Imovel(r.f));

    // The headings over the schedules, repeated on every printed page.
    EXPECT_EQ(r.texto(0, l.titulos()), QStringLiteral("Nº"));
    EXPECT_EQ(r.texto(kPrice, l.titulos()), QStringLiteral("Price (R$)"));
    EXPECT_EQ(r.texto(kSAC, l.titulos()), QStringLiteral("SAC (R$)"));
    const char* const colunas[] = {"Correção", "Juros", "Amortização", "Parcela", "MIP", "DFI", "Taxa adm.",
                                   "Encargo", "Amortização extra", "Saldo devedor"};
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(r.texto(kPrice + c, l.titulos() + 1), QString::fromUtf8(colunas[c])) << c;
        EXPECT_EQ(r.texto(kSAC + c, l.titulos() + 1), QString::fromUtf8(colunas[c])) << c;
    }
    const sheet::Worksheet& ws = r.relatorio.sheet(0);
    EXPECT_TRUE(ws.pageSetup.landscape);
    EXPECT_EQ(ws.pageSetup.repeatRowFirst, l.titulos() - 1);
    EXPECT_EQ(ws.pageSetup.repeatRowLast, l.titulos());
    // The extra payments' columns show only when a payment was made.
    EXPECT_EQ(ws.isColumnHidden(kPrice + 8), !com_extras);
    EXPECT_EQ(ws.isColumnHidden(kSAC + 8), !com_extras);

    // A line per system through its monthly charges ("Encargo": J and U).
    ASSERT_EQ(ws.charts.size(), 1u);
    const sheet::Chart& g = ws.charts[0];
    ASSERT_EQ(g.series.size(), 2u);
    EXPECT_EQ(g.series[0].name, QStringLiteral("Price"));
    EXPECT_EQ(g.series[1].name, QStringLiteral("SAC"));
    for (int s = 0; s < 2; ++s)
        EXPECT_EQ(g.series[s].values, QStringLiteral("'Análise'!$%1$%2:$%1$%3")
                                          .arg(QLatin1Char(s == 0 ? 'J' : 'U'))
                                          .arg(l.meses())
                                          .arg(l.meses() + meses - 1));
}

// c02: TR 0, no extra payments; c03: TR over 420 months; c04 and c05: FGTS
// every 24 months and a single payment, shortening the term (the systems end
// apart) or lowering the instalment.
INSTANTIATE_TEST_SUITE_P(Casos, RelatorioImovel, testing::Values("c02", "c03", "c04", "c05"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// c02 in the settings' currency and decimals: "US$" with none. The inputs
// and the summary show the symbol; the schedules show the amounts alone,
// under headings that carry it; the rates as typed.
TEST(RelatorioImovelDefinicoes, MoedaECasasDasDefinicoes)
{
    calc::Restaura_Padroes();
    calc::Moeda = QStringLiteral("US$");
    calc::Precisao_Valores = 0;
    Relatorio r;
    ASSERT_TRUE(r.gera(testes::Casos_Imovel().at(QStringLiteral("c02"))));
    const Linhas l(0);
    EXPECT_EQ(r.mostrado(G, 4), QStringLiteral("US$ 420.000"));
    EXPECT_EQ(r.mostrado(S, 7), QStringLiteral("US$ 25"));
    EXPECT_EQ(r.mostrado(K, l.resumo() + 1), QStringLiteral("US$ 4.075")); // 4.075,29, SAC's first charge
    EXPECT_EQ(r.texto(kPrice, l.titulos()), QStringLiteral("Price (US$)"));
    EXPECT_EQ(r.mostrado(kPrice + 7, l.meses()), QStringLiteral("3.174")); // 3.173,84, Price's first charge
    EXPECT_EQ(r.mostrado(G, 9), QStringLiteral("10,49%"));
    EXPECT_EQ(r.mostrado(S, 5), QStringLiteral("0,025%"));
    EXPECT_EQ(r.mostrado(S, 6), QStringLiteral("0,004%"));
    EXPECT_EQ(r.mostrado(S, 9), QStringLiteral("30,00%"));
    calc::Restaura_Padroes();
}

// 420 months across the page: the schedules open the second page, their
// headings open every page after it that holds months, and the footer
// counts the pages.
TEST(RelatorioImovelDefinicoes, CronogramasEmVariasPaginas)
{
    calc::Restaura_Padroes();
    Relatorio r;
    ASSERT_TRUE(r.gera(testes::Casos_Imovel().at(QStringLiteral("c03"))));
    const Linhas l(0);
    sheet::render::PageRenderer paginas;
    paginas.setWorkbook(&r.relatorio);
    const auto& pages = paginas.layout().pages;
    ASSERT_GT(pages.size(), 8u);
    // Zero-based: the headings' rows, and the first and last month's.
    const int titulos = l.titulos() - 1, primeiro = l.meses() - 1, ultimo = primeiro + 419;
    EXPECT_LT(pages[0].rows.back().last, titulos);
    EXPECT_EQ(pages[1].rows[0].first, titulos);
    int com_titulos = 0;
    for (size_t i = 1; i < pages.size(); ++i) {
        ASSERT_FALSE(pages[i].rows.empty());
        const auto& proprias = pages[i].rows.back();
        if (proprias.first <= titulos + 1 || proprias.first > ultimo)
            continue; // the page that opens the schedules, or the closing note's
        EXPECT_GE(proprias.first, primeiro) << i;
        ASSERT_GE(pages[i].rows.size(), 2u) << i;
        EXPECT_EQ(pages[i].rows[0].first, titulos) << i;
        EXPECT_EQ(pages[i].rows[0].last, titulos + 1) << i;
        ++com_titulos;
    }
    EXPECT_GT(com_titulos, 6);
    EXPECT_EQ(pages.back().count, static_cast<int>(pages.size()));
}

} // namespace
