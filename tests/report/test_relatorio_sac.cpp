// The SAC report: one band row per instalment, totals over all of them, the
// shading of even rows, the footer, and nothing left of earlier reports.
#include "calc/sac.h"
#include "relatorio_fixture.h"

using namespace relatorio_teste;

namespace {

// Helpers over the fixture's report object `e`: they build a SAC request, address cells by 1-based
// row number and column letters, and check a whole generated schedule against the records it came
// from.
class RelatorioSAC : public RelatorioTeste {
protected:
    // Fills e.tbSAC with Monta_Tabela_SAC before returning the request, so confereTabela compares
    // the report with exactly those records; the defaults are 100000 over n instalments at 1,
    // which the input block shows as 0.01.
    calc::Pedido sac(int n, double pv = 100000, double juros = 1)
    {
        calc::Pedido p = pedido(calc::SAC, 28, pv, n, juros, 0, 0);
        calc::Monta_Tabela_SAC(p, e.tbSAC);
        return p;
    }
    // Column letters first, then the row: celula(11, "E") gives "E11".
    static std::string celula(int linha, const char* coluna) { return coluna + std::to_string(linha); }
    double numero(int linha, const char* coluna) const { return e.numero(celula(linha, coluna).c_str()); }
    QString texto(int linha, const char* coluna) const { return e.texto(celula(linha, coluna).c_str()); }
    // The formula text of the cell, or an empty string when the cell does not exist.
    QString formula(int linha, const char* coluna) const
    {
        const auto ref = sheet::parseCellName(QString::fromStdString(celula(linha, coluna)));
        const sheet::Cell* c = e.folha().find(ref->row, ref->col);
        return c ? c->formula : QString();
    }
    // True only for a merge equal to the whole range, so a B:D merge does not count as B:C; the
    // totals check relies on this.
    bool fundido(int linha, const char* de, const char* ate) const
    {
        const sheet::Range r = *sheet::parseRangeName(QString::fromStdString(celula(linha, de) + ":" + celula(linha, ate)));
        for (const sheet::Range& m : e.folha().merges)
            if (m == r)
                return true;
        return false;
    }

    // Everything a filled schedule of `n` instalments must show.
    void confereTabela(int n)
    {
        const auto& registros = e.tbSAC.registros();
        ASSERT_EQ(static_cast<int>(registros.size()), n);
        double amortizacao = 0, juros = 0, valor = 0;
        for (int k = 0; k < n; ++k) {
            // The first instalment sits on row 11, the first row of the band, and instalment k + 1
            // on row 11 + k.
            const int linha = 11 + k;
            const calc::RegistroSAC& r = registros[static_cast<size_t>(k)];
            EXPECT_EQ(numero(linha, "B"), r.Numero) << linha;
            EXPECT_EQ(numero(linha, "E"), r.Amortizacao) << linha;
            EXPECT_EQ(texto(linha, "I"), "+");
            EXPECT_EQ(numero(linha, "J"), r.Juros_Parcela) << linha;
            EXPECT_EQ(texto(linha, "N"), "=");
            EXPECT_EQ(numero(linha, "O"), r.Valor) << linha;
            EXPECT_EQ(numero(linha, "T"), r.Saldo_Devedor) << linha;
            // Each value spans its own merged block: B:C, E:H, J:M, O:R and T:X.
            for (auto [de, ate] : {std::pair{"B", "C"}, {"E", "H"}, {"J", "M"}, {"O", "R"}, {"T", "X"}})
                EXPECT_TRUE(fundido(linha, de, ate)) << linha << de;
            // Running sums of the records, compared below with the evaluated SUM formulas within
            // 1e-6.
            amortizacao += r.Amortizacao;
            juros += r.Juros_Parcela;
            valor += r.Valor;
        }
        // The spacer row is gone: the totals follow the last instalment and
        // sum exactly the instalment rows.
        const int totais = 11 + n;
        // Row of the last instalment: n = 24 fills rows 11 to 34, so the totals sit on row 35 and
        // sum E11:H34.
        const QString ultima = QString::number(10 + n);
        EXPECT_EQ(texto(totais, "B"), "Totais:");
        EXPECT_EQ(formula(totais, "E"), "SUM(E11:H" + ultima + ")");
        EXPECT_EQ(formula(totais, "J"), "SUM(J11:M" + ultima + ")");
        EXPECT_EQ(formula(totais, "O"), "SUM(O11:R" + ultima + ")");
        EXPECT_NEAR(numero(totais, "E"), amortizacao, 1e-6);
        EXPECT_NEAR(numero(totais, "J"), juros, 1e-6);
        EXPECT_NEAR(numero(totais, "O"), valor, 1e-6);
        // The totals label spans B:D, wider than the band's B:C merge.
        EXPECT_TRUE(fundido(totais, "B", "D"));
        EXPECT_FALSE(fundido(totais, "B", "C"));

        // Even instalments are shaded by the one conditional format, grown over the band.
        ASSERT_EQ(e.folha().conditionalFormats.size(), 1u);
        // The range is 0-based: {10, 0, 9 + n, 24} covers rows 11 to 10 + n and columns A to Y.
        // The formula is written for row 11 and applies to each row in turn.
        const sheet::ConditionalFormat& cf = e.folha().conditionalFormats.front();
        EXPECT_EQ(cf.range, (sheet::Range{10, 0, 9 + n, 24}));
        EXPECT_EQ(cf.formula, "MOD($B11,2)=0");
        EXPECT_EQ(e.wRelatorio_XLS.format(cf.format).fill.rgb, 0xFFF2CCu);

        // Everything below moved by n - 2 rows.
        EXPECT_EQ(texto(13 + n, "A"), "Observações / comentários");
        // The template holds two band rows, so every row below the band shifts by n - 2. With n =
        // 1 the note "A" moves from template row 17 up to row 16.
        EXPECT_EQ(texto(15 + n, "A"), "A");
        EXPECT_EQ(texto(15 + n, "B"), "(PV) é o valor que será financiado.\r\nSe foi dado algum valor de entrada é o valor "
                                      "líquido financiado, ou seja, o valor do  bem já descontando o valor da entrada "
                                      "(parcela inicial).");
        const sheet::Range caixaA{14 + n, 1, 15 + n, 24};  // B17:Y18 of the template
        EXPECT_NE(std::find(e.folha().merges.begin(), e.folha().merges.end(), caixaA), e.folha().merges.end());
        // rowHeight takes 0-based rows: 13 + n is 1-based row 14 + n, which is template row 16
        // when n = 2.
        EXPECT_EQ(e.folha().rowHeight(13 + n), 5.25);   // row 16 of the template
        EXPECT_EQ(e.folha().rowHeight(14 + n), 14.45);  // row 17
        EXPECT_EQ(e.folha().rowHeight(25 + n), 6);      // row 28
        EXPECT_EQ(texto(24 + n, "B"), "Os dados apresentados são uma estimativa obtida com base nas informações "
                                      "fornecidas.\r\nOs valores reais podem ser diferentes devido a cobrança de tarifas, "
                                      "impostos, seguros, correção monetária, etc.");

        // Title rows repeat on every page; the band name is used up.
        EXPECT_EQ(e.folha().pageSetup.repeatRowFirst, 0);
        EXPECT_EQ(e.folha().pageSetup.repeatRowLast, 2);
        // The defined name that marks the band must not survive in the output.
        EXPECT_EQ(e.wRelatorio_XLS.findName("__SAC__X"), nullptr);

        const QString rodape = e.folha().pageSetup.footer;
        EXPECT_FALSE(e.todoTexto().contains("<#")) << e.todoTexto().toStdString();
        QString usuario = report::Linha_Usuario();
        // "&" starts a code in header and footer text, so a literal ampersand in the user line
        // must be doubled.
        usuario.replace("&", "&&");
        EXPECT_TRUE(rodape.startsWith("&C&10&B" + usuario + "&B\n&9&K08-023Gerado pelo Quantivo versão 1.0.23 - by "
                                                            "Veltrin ("))
            << rodape.toStdString();
        // The right section prints the current page and the page count through &P and &N.
        EXPECT_TRUE(rodape.endsWith("&R&8Pág. nº &P de &N"));
    }
};

// With one instalment the whole principal is amortized at once and the balance drops to zero. The
// totals row then repeats the single payment.
TEST_F(RelatorioSAC, OneInstalment)
{
    ASSERT_TRUE(e.gera(sac(1, 5000, 2)).ok);
    confereTabela(1);
    EXPECT_EQ(numero(11, "E"), 5000);
    EXPECT_EQ(numero(11, "T"), 0);
    EXPECT_EQ(numero(12, "O"), numero(11, "O"));
}

// The notes sit 18 + n and 21 + n rows down. The annual rate shown is 1,01^12 = 1,12683, which
// prints as 12,683%.
TEST_F(RelatorioSAC, TwentyFourInstalments)
{
    ASSERT_TRUE(e.gera(sac(24)).ok);
    confereTabela(24);
    EXPECT_EQ(e.texto("B2"), "Cálculo financiamento (Tabela SAC)");
    EXPECT_EQ(e.texto("B4"), "Valor que será financiado (PV)");
    EXPECT_EQ(e.texto("B6"), "Quantidade de parcelas mensais (n)");
    EXPECT_EQ(e.texto("B8"), "Taxa mensal de juros (i)");
    EXPECT_EQ(e.numero("S4"), 100000);
    EXPECT_EQ(e.numero("S6"), 24);
    EXPECT_EQ(e.numero("S8"), 0.01);
    EXPECT_EQ(texto(18 + 24, "B"), "(n) é a quantidade de parcelas do financiamento.\r\nSeu financiamento estará quitado "
                                   "em 24 meses (2 anos).");
    EXPECT_EQ(texto(21 + 24, "B"), "(i) é a taxa mensal de juros cobrada pela instituição financeira.\r\nA taxa de juros "
                                   "mensal equivale a uma taxa anual de 12,683% (=1,000% ao mês).");
}

// 360 rows check the largest band for shifted merges, formulas and the range of the shading
// format.
TEST_F(RelatorioSAC, ThreeHundredSixtyInstalments)
{
    ASSERT_TRUE(e.gera(sac(360)).ok);
    confereTabela(360);
}

// With zero decimals the money format becomes "###,###,##0" after the symbol. Band cells stay
// plain, while the totals on row 14 (11 + 3) are bold and filled. The rate in S8 keeps its own
// three-decimal percent format whatever the setting.
TEST_F(RelatorioSAC, BandCellsTakeTheMoneyFormatOfTheSettings)
{
    calc::Precisao_Valores = 0;
    ASSERT_TRUE(e.gera(sac(3)).ok);
    const QString moeda = calc::Formato_Moeda("R$", "###,###,##0");
    for (int linha = 11; linha <= 13; ++linha)
        for (const char* coluna : {"E", "J", "O", "T"}) {
            const sheet::CellFormat& f = e.formato(celula(linha, coluna).c_str());
            EXPECT_EQ(f.numberFormat, moeda);
            EXPECT_FALSE(f.font.bold);
            EXPECT_TRUE(f.fill.isAuto());
            EXPECT_EQ(f.hAlign, sheet::HAlign::Right);
        }
    for (const char* coluna : {"E", "J", "O"}) {
        const sheet::CellFormat& f = e.formato(celula(14, coluna).c_str());
        EXPECT_EQ(f.numberFormat, moeda);
        EXPECT_TRUE(f.font.bold);
        EXPECT_EQ(f.fill.rgb, 0xFF0000u);
    }
    EXPECT_EQ(e.formato("S8").numberFormat, "##0.000%");
}

// A financing report is generated through the same `e` first. The SAC report must then carry none
// of its texts or values.
TEST_F(RelatorioSAC, AfterAFinancingReportShowsOnlySacValues)
{
    ASSERT_TRUE(e.gera(pedido(calc::Financiamento, 28, 10000, 24, 2, 528.71, 16084.37, 0.0528711)).ok);
    ASSERT_TRUE(e.gera(sac(12)).ok);
    confereTabela(12);
    const QString tudo = e.todoTexto();
    for (const char* resto : {"Juros compostos", "Calculado", "Digitado", "<ver", "(PMT)", "(FV)", "16.084"})
        EXPECT_FALSE(tudo.contains(QString::fromUtf8(resto))) << resto;
    EXPECT_TRUE(texto(18 + 12, "B").endsWith("em 12 meses (1 ano)."));
}

// A smaller schedule after a larger one: confereTabela(5) also checks that only one conditional
// format and the new row positions remain. Five months print with no years part.
TEST_F(RelatorioSAC, SecondScheduleReplacesTheFirst)
{
    ASSERT_TRUE(e.gera(sac(24)).ok);
    ASSERT_TRUE(e.gera(sac(5, 2000, 3)).ok);
    confereTabela(5);
    EXPECT_TRUE(texto(18 + 5, "B").endsWith("em 5 meses."));
}

} // namespace
