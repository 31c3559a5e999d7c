// The savings comparison report: its template filled with the plan's
// inputs, the summary of each product, the sentence, the months and the
// chart, checked cell by cell against the figures make_rende.py worked out
// apart from the program (tests/calc/fixtures/rende.csv); the columns of the
// products not chosen hidden; the months' headings printed at the top of
// every page; money in the settings' currency and decimals.
#include "calc/definicoes.h"
#include "calc/formatacao.h"
#include "calc/formatos_planilha.h"
#include "report/relatorio_rende.h"
#include "sheet/model/cell_ref.h"
#include "sheet/numfmt/numfmt.h"
#include "sheet/render/page_renderer.h"
#include "tests/support/planos_rende.h"

#include <gtest/gtest.h>

namespace {

struct Relatorio {
    sheet::Workbook buffer, relatorio;
    sheet::ReportEngine motor;
    calc::Resultado_Rende resultado;

    bool gera(const calc::Entrada_Rende& e)
    {
        resultado = calc::Calcula_Rende(e);
        if (resultado.recusa.recusada())
            return false;
        calc::Ret_VLR(0);
        calc::Ret_PER(0);
        const report::Formatos_Rende f{calc::Moeda, calc::Formato_Moeda(calc::Moeda, calc::Formato_Valor_Cache),
                                       calc::Formato_Valor_Cache,
                                       calc::Formato_Percentual(calc::Formato_Percentual_Cache)};
        return report::Gera_Relatorio_Rende(e, resultado, f, buffer, relatorio, motor).ok;
    }
    sheet::Value valor(const QString& celula) const
    {
        const auto ref = sheet::parseCellName(celula);
        return relatorio.sheet(0).value(ref->row, ref->col);
    }
    double numero(const QString& celula) const
    {
        const sheet::Value v = valor(celula);
        const double* d = std::get_if<double>(&v);
        return d ? *d : -1e300;
    }
    QString texto(const QString& celula) const
    {
        const sheet::Value v = valor(celula);
        const QString* s = std::get_if<QString>(&v);
        return s ? *s : QString();
    }
    // What the cell shows: its value in its number format.
    QString mostrado(const QString& celula) const
    {
        const auto ref = sheet::parseCellName(celula);
        const sheet::Worksheet& ws = relatorio.sheet(0);
        const sheet::Cell* c = ws.find(ref->row, ref->col);
        const double* v = c ? std::get_if<double>(&c->value) : nullptr;
        if (!v)
            return {};
        return sheet::numfmt::text(relatorio.format(c->format).numberFormat, *v, calc::Separadores_Regionais());
    }
};

QString celula(int coluna, int linha)
{
    return QString(QChar(u'A' + coluna)) + QString::number(linha);
}

// A rate of the fixture as the summary shows it: three decimals, the comma.
QString taxa(double v)
{
    return QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char('%');
}

// The nine summary lines push everything under them seven rows down: the
// months' headings to rows 48 and 49, the months from row 50.
constexpr int kResumo = 17;
constexpr int kMeses = 50;

struct Caso {
    int id;          // plan of the fixture
    int produtos;    // chosen
    int meses;       // rows of the table of months
    const char* prazo;
};

class RelatorioRende : public testing::TestWithParam<Caso> {
protected:
    void SetUp() override { calc::Restaura_Padroes(); }
};

TEST_P(RelatorioRende, ComoOsValoresCalculadosAParte)
{
    const Caso caso = GetParam();
    const calc::Entrada_Rende e = testes::Planos_Rende().at(caso.id);
    Relatorio r;
    ASSERT_TRUE(r.gera(e));
    EXPECT_TRUE(r.motor.unknownTags().isEmpty()) << r.motor.unknownTags().join(',').toStdString();
    ASSERT_EQ(static_cast<int>(r.resultado.Produtos.size()), caso.produtos);

    // The inputs.
    EXPECT_EQ(r.texto("B2"), QStringLiteral("Quanto rende de verdade?"));
    EXPECT_EQ(r.texto("B4"), QStringLiteral("Aplicação inicial"));
    EXPECT_DOUBLE_EQ(r.numero("E4"), e.Inicial / 100.0);
    EXPECT_DOUBLE_EQ(r.numero("E5"), e.Aporte / 100.0);
    EXPECT_EQ(r.texto("E7"), e.Inicio.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(r.texto("E8"), e.Fim.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(r.texto("E9"), QString::fromUtf8(caso.prazo));
    EXPECT_DOUBLE_EQ(r.numero("E11"), e.Indices.CDI / 100);
    EXPECT_DOUBLE_EQ(r.numero("E14"), e.Indices.IPCA / 100);

    // The summary (its lines in column A) and the months, product by product.
    EXPECT_EQ(r.texto(celula(0, kResumo)), QStringLiteral("Total depositado"));
    EXPECT_EQ(r.texto(celula(0, kResumo + 8)), QStringLiteral("Equivale a (% do CDI)"));
    const std::vector<testes::Linha_Rende> linhas = testes::Resultados_Rende(caso.id);
    ASSERT_FALSE(linhas.empty());
    int conferidas = 0;
    for (const testes::Linha_Rende& l : linhas) {
        SCOPED_TRACE(testing::Message() << "produto " << l.produto << " mes " << l.mes);
        // The fixture numbers products by combo box, the report by the order chosen.
        int j = 0;
        for (int k = 0; k < l.produto - 1; ++k)
            j += e.Produtos[static_cast<size_t>(k)].Tipo != calc::Produto_Rende::Nenhum;
        const int col = 3 + 3 * j;
        const int mes = l.fim() ? caso.meses : l.mes;
        const int linha = kMeses + mes - 1;
        EXPECT_EQ(r.numero(celula(0, linha)), mes);
        EXPECT_EQ(r.texto(celula(1, linha)), l.data.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_DOUBLE_EQ(r.numero(celula(2, linha)), l.depositado / 100.0);
        EXPECT_DOUBLE_EQ(r.numero(celula(col, linha)), l.bruto / 100.0);
        EXPECT_DOUBLE_EQ(r.numero(celula(col + 1, linha)), (l.iof + l.ir) / 100.0);
        EXPECT_DOUBLE_EQ(r.numero(celula(col + 2, linha)), l.liquido / 100.0);
        if (l.fim()) {
            const qint64 resumo[] = {l.depositado, l.bruto, l.iof, l.ir, l.liquido, l.liquido - l.depositado};
            for (int k = 0; k < 6; ++k)
                EXPECT_DOUBLE_EQ(r.numero(celula(col, kResumo + k)), resumo[k] / 100.0) << k;
            EXPECT_EQ(r.texto(celula(col, kResumo + 6)), taxa(l.taxa_liquida));
            EXPECT_EQ(r.texto(celula(col, kResumo + 7)), taxa(l.taxa_real));
            EXPECT_EQ(r.texto(celula(col, kResumo + 8)), taxa(l.equivale_cdi));
        }
        ++conferidas;
    }
    EXPECT_EQ(conferidas, static_cast<int>(linhas.size()));
    // Nothing after the last month but the closing note.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.valor(celula(0, kMeses + caso.meses))));
    EXPECT_EQ(r.texto(celula(1, kMeses + caso.meses + 1)), report::Nota_Rende());
    EXPECT_EQ(r.texto(celula(1, 27)), r.resultado.Frase);

    // The headings name the products over the summary and over the months.
    for (int j = 0; j < caso.produtos; ++j) {
        const QString nome = r.texto(celula(3 + 3 * j, kResumo - 1));
        EXPECT_TRUE(nome.startsWith(calc::Descricao_Produto(r.resultado.Produtos[j].Produto))) << j;
        EXPECT_EQ(r.texto(celula(3 + 3 * j, 48)), nome);
    }
    EXPECT_EQ(r.texto("C48"), QStringLiteral("Depositado (R$)"));
    EXPECT_EQ(r.texto("F49"), QStringLiteral("Líquido (R$)"));

    const sheet::Worksheet& ws = r.relatorio.sheet(0);
    // Only the chosen products' columns show; three or more across the page.
    for (int c = 3; c < 15; ++c)
        EXPECT_EQ(ws.isColumnHidden(c), c >= 3 + 3 * caso.produtos) << c;
    EXPECT_EQ(ws.pageSetup.landscape, caso.produtos > 2);
    EXPECT_EQ(ws.pageSetup.repeatRowFirst, 47);
    EXPECT_EQ(ws.pageSetup.repeatRowLast, 48);

    // A line per product through its net amounts.
    ASSERT_EQ(ws.charts.size(), 1u);
    const sheet::Chart& g = ws.charts[0];
    ASSERT_EQ(static_cast<int>(g.series.size()), caso.produtos);
    for (int j = 0; j < caso.produtos; ++j) {
        const QString coluna(QChar(u'F' + 3 * j));
        EXPECT_EQ(g.series[j].values,
                  QStringLiteral("'Análise'!$%1$%2:$%1$%3").arg(coluna).arg(kMeses).arg(kMeses + caso.meses - 1));
        EXPECT_EQ(g.series[j].name, r.texto(celula(3 + 3 * j, kResumo - 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Planos, RelatorioRende,
                         testing::Values(Caso{1, 4, 12, "12 meses (366 dias)"}, Caso{2, 2, 6, "180 dias"},
                                         Caso{17, 3, 31, "922 dias"},
                                         Caso{16, 4, 480, "480 meses (14.610 dias)"}),
                         [](const testing::TestParamInfo<Caso>& i) { return "Plano" + std::to_string(i.param.id); });

// Plan 1 in the settings' currency and decimals: "US$" with none. Money
// cells show the symbol; the months show the amounts alone, under headings
// that carry it.
TEST(RelatorioRendeDefinicoes, MoedaECasasDasDefinicoes)
{
    calc::Restaura_Padroes();
    calc::Moeda = QStringLiteral("US$");
    calc::Precisao_Valores = 0;
    Relatorio r;
    ASSERT_TRUE(r.gera(testes::Planos_Rende().at(1)));
    EXPECT_EQ(r.mostrado("E4").trimmed(), QStringLiteral("US$ 10.000"));
    EXPECT_EQ(r.mostrado("D21").trimmed(), QStringLiteral("US$ 10.976")); // 10.975,53 net
    EXPECT_EQ(r.texto("C48"), QStringLiteral("Depositado (US$)"));
    EXPECT_EQ(r.mostrado("D50").trimmed(), QStringLiteral("10.093")); // 10.093,20 gross
    EXPECT_EQ(r.mostrado("E50").trimmed(), QStringLiteral("21"));     // 20,96 tax
    calc::Restaura_Padroes();
}

// 480 months of four products, across the page: the chart opens the second
// page whole (rows 30 to 46), the headings of the months repeat at the top of
// every page after it, and the footer counts the pages.
TEST(RelatorioRendeDefinicoes, MesesEmVariasPaginas)
{
    calc::Restaura_Padroes();
    Relatorio r;
    ASSERT_TRUE(r.gera(testes::Planos_Rende().at(16)));
    sheet::render::PageRenderer paginas;
    paginas.setWorkbook(&r.relatorio);
    const auto& pages = paginas.layout().pages;
    ASSERT_GT(pages.size(), 8u);
    EXPECT_EQ(r.relatorio.sheet(0).charts[0].anchor.from.row, 29);
    EXPECT_LT(pages[0].rows.back().last, 29);
    EXPECT_EQ(pages[1].rows[0].first, 29);
    for (size_t i = 2; i < pages.size(); ++i) {
        ASSERT_FALSE(pages[i].rows.empty());
        EXPECT_EQ(pages[i].rows[0].first, 47) << i;
        EXPECT_EQ(pages[i].rows[0].last, 48) << i;
    }
    EXPECT_EQ(pages.back().count, static_cast<int>(pages.size()));
}

} // namespace
