// Money, percentage and whole-number texts, and the period in years.
#include "calc/definicoes.h"
#include "calc/formatacao.h"
#include "calc/formatos_planilha.h"
#include "sheet/numfmt/numfmt.h"

#include <gtest/gtest.h>
#include <cmath>
#include <QLocale>
#include <limits>

using namespace calc;

namespace {

// Each test here assigns the global Moeda, Precisao_Valores and Precisao_Percentuais and reads the
// cached masks. Calling Restaura_Padroes in both SetUp and TearDown means every test starts from
// the same settings and leaves none of its own behind for the next test.
class Formatacao : public ::testing::Test {
protected:
    void SetUp() override { Restaura_Padroes(); }
    void TearDown() override { Restaura_Padroes(); }
};

struct CasoMascara {
    double valor;
    const char* mascara;
    const char* esperado;
};

// Each row gives a value, a mask and the text expected with comma decimals and point grouping. The
// rows pin several rules: halves round away from zero, 2.675 and 1.005 round up even though their
// doubles lie just under the half, a negative that rounds to zero prints without a sign, and a
// mask with no comma gives no grouping. NaN and both infinities print as zero with the mask's
// decimals.
TEST_F(Formatacao, MascarasComSeparadoresBrasileiros)
{
    const double inf = std::numeric_limits<double>::infinity();
    const CasoMascara casos[] = {
        {1234.56, "###,###,##0.00", "1.234,56"},
        {1234567.891, "###,###,##0.00", "1.234.567,89"},
        {0.0, "###,###,##0.00", "0,00"},
        {0.5, "###,###,##0", "1"},             // half away from zero
        {-0.5, "###,###,##0", "-1"},
        {2.675, "###,###,##0.00", "2,68"},     // 2.67499999... as a double
        {1.005, "###,###,##0.00", "1,01"},
        {-1234.56, "###,###,##0.00", "-1.234,56"},
        {-0.001, "###,###,##0.00", "0,00"},    // no "-0,00"
        {-0.0, "##0.000", "0,000"},
        {999.995, "###,###,##0.00", "1.000,00"},
        {1234.5, "##0.000", "1234,500"},       // no grouping in this mask
        {1500, "##,##0", "1.500"},
        {999, "##,##0", "999"},
        {0.052871, "##0.000000", "0,052871"},
        {18913.934, "#,##0.0", "18.913,9"},
        {0.1175443, "#,##0.0000000", "0,1175443"},
        {1e15, "###,###,##0.00", "1.000.000.000.000.000,00"},
        {123456789012.345, "###,###,##0.000000", "123.456.789.012,345000"},
        {std::nan(""), "###,###,##0.00", "0,00"},
        {inf, "###,###,##0.00", "0,00"},
        {-inf, "##0.000", "0,000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Formata_Numero(c.valor, QString::fromLatin1(c.mascara)), QString::fromUtf8(c.esperado))
            << c.valor << " " << c.mascara;
}

struct CasoValor {
    QString moeda;
    int precisao;
    double valor;
    const char* esperado;
};

// Each case sets the global currency and precision before calling Ret_VLR, which writes the
// currency, a space, then the number. An empty currency still leaves the leading space. An
// infinite value becomes a bounding sentence instead of digits, so the check against
// Ret_Valor_Sem_Moeda runs only for finite values.
TEST_F(Formatacao, RetVlrComMoedaEPrecisao)
{
    const CasoValor casos[] = {
        {"R$", 2, 1234.56, "R$ 1.234,56"},
        {"R$", 0, 1234.56, "R$ 1.235"},
        {"R$", 5, 1234.56, "R$ 1.234,56000"},
        {"R$", 2, -1234.56, "R$ -1.234,56"},
        {"", 2, 1234.56, " 1.234,56"},
        {"US$", 2, 616.6666666, "US$ 616,67"},
        {"R$", 2, 424.99666666, "R$ 425,00"},
        // Beyond the largest double.
        {"R$", 2, std::numeric_limits<double>::infinity(), "mais de R$ 10³⁰⁸"},
        {"US$", 0, -std::numeric_limits<double>::infinity(), "menos de US$ -10³⁰⁸"},
    };
    for (const auto& c : casos) {
        Moeda = c.moeda;
        Precisao_Valores = c.precisao;
        EXPECT_EQ(Ret_VLR(c.valor), QString::fromUtf8(c.esperado)) << c.valor;
        // Without the currency: the same figure.
        if (std::isfinite(c.valor))
            EXPECT_EQ(Moeda + QLatin1Char(' ') + Ret_Valor_Sem_Moeda(c.valor), QString::fromUtf8(c.esperado));
    }
}

// Ret_VLR leaves the mask it used in Formato_Valor_Cache: the grouped integer pattern, then a
// point and one zero per decimal of Precisao_Valores, with no point at precision 0; for example,
// precision 5 gives "###,###,##0.00000".
TEST_F(Formatacao, RetVlrGuardaAMascara)
{
    Precisao_Valores = 2;
    Ret_VLR(0);
    EXPECT_EQ(Formato_Valor_Cache, "###,###,##0.00");
    Precisao_Valores = 0;
    Ret_VLR(0);
    EXPECT_EQ(Formato_Valor_Cache, "###,###,##0");
    Precisao_Valores = 5;
    Ret_VLR(0);
    EXPECT_EQ(Formato_Valor_Cache, "###,###,##0.00000");
}

// Ret_PER works the same way for rates: the number with Precisao_Percentuais decimals followed by
// "%", and its ungrouped mask left in Formato_Percentual_Cache. So 1234.5 at precision 3 gives
// "1234,500%", and -0.004 at two decimals gives "0,00%" with no sign.
TEST_F(Formatacao, RetPerComPrecisao)
{
    struct Caso {
        int precisao;
        double valor;
        const char* esperado;
        const char* mascara;
    } casos[] = {
        {3, 2.5, "2,500%", "##0.000"},
        {3, 1.5, "1,500%", "##0.000"},
        {0, 2.25, "2%", "##0"},
        {3, 1234.5, "1234,500%", "##0.000"},
        {2, -0.004, "0,00%", "##0.00"},
        {5, 26.8241794, "26,82418%", "##0.00000"},
    };
    for (const auto& c : casos) {
        Precisao_Percentuais = c.precisao;
        EXPECT_EQ(Ret_PER(c.valor), QString::fromUtf8(c.esperado)) << c.valor;
        EXPECT_EQ(Formato_Percentual_Cache, QString::fromLatin1(c.mascara));
    }
}

// The window's texts and the report cells' number formats, built from the
// same masks, show the same number.
TEST_F(Formatacao, TelaERelatorioMostramOMesmoNumero)
{
    // These values hit the rounding edges (999.995, 2.675), negatives, a value that rounds to zero
    // at low precision, and one that needs several group separators.
    const double valores[] = {1234.56, -1234.567, 0.004, 999.995, 1e9, -7, 2.675, 26.8241794};
    for (int precisao : {0, 2, 3, 5}) {
        Precisao_Valores = precisao;
        Precisao_Percentuais = precisao;
        for (double v : valores) {
            QString tela = Ret_VLR(v);
            tela.remove(QStringLiteral("R$ "));
            // The cell format is built from the cached value mask plus the currency. Both texts
            // are stripped of "R$" and spaces, so only digits, separators and sign are compared.
            QString celula = sheet::numfmt::text(Formato_Moeda(Moeda, Formato_Valor_Cache), v, Separadores_Regionais());
            celula.remove(QStringLiteral("R$")).remove(u' ');
            EXPECT_EQ(tela, celula) << v << " " << precisao;

            // A percentage cell takes a fraction, so the value goes in divided by 100 (26.8241794
            // becomes 0.268241794) and must come out as the same text as Ret_PER.
            const QString taxa = Ret_PER(v);
            EXPECT_EQ(taxa, sheet::numfmt::text(Formato_Percentual(Formato_Percentual_Cache), v / 100,
                                                Separadores_Regionais()))
                << v << " " << precisao;
        }
    }
}

TEST_F(Formatacao, SeparadoresDasDefinicoesRegionais)
{
    // Formata_Numero reads QLocale's default at each call: switching to en_US swaps the separators
    // at once, and switching back restores the pt_BR result.
    EXPECT_EQ(Separadores_Regionais(), sheet::numfmt::Separators(u',', u'.'));  // the tests run in pt_BR
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Formata_Numero(1234.5, QStringLiteral("#,##0.00")), "1,234.50");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(Formata_Numero(1234.5, QStringLiteral("#,##0.00")), "1.234,50");
}

TEST_F(Formatacao, TextoAnos)
{
    // Under 12 months the text is empty. From 12 months on, it is the months over 12 with one
    // decimal, dropped when whole, plus point grouping: 18 gives 1,5; 999/12 = 83,25 shows as
    // 83,3; and 12000 gives 1.000.
    struct Caso {
        int meses;
        const char* esperado;
    } casos[] = {
        {-5, ""}, {0, ""}, {1, ""}, {11, ""},
        {12, " (1 ano)"},
        {13, " (1,1 anos)"},
        {18, " (1,5 anos)"},
        {24, " (2 anos)"},
        {30, " (2,5 anos)"},
        {999, " (83,3 anos)"},
        {12000, " (1.000 anos)"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Texto_Anos(c.meses), QString::fromUtf8(c.esperado)) << c.meses;
}

} // namespace
