// The manual the build writes beside the program, read as a reader's PDF
// tools read it: its text (pdftotext) and its pictures (pdfimages). Skipped
// where poppler-utils is not installed.
#include "calc/validacao.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QString kManual = QStringLiteral(QUANTIVO_MANUAL);

// Standard output of a poppler tool on the manual; null when the tool is missing.
QString roda(const QString& ferramenta, const QStringList& argumentos)
{
    if (QStandardPaths::findExecutable(ferramenta).isEmpty())
        return {};
    QProcess p;
    p.start(ferramenta, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(ferramenta, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Manual : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(kManual)) << "the build did not write " << kManual.toStdString();
        texto = roda(QStringLiteral("pdftotext"), {kManual, QStringLiteral("-")});
        if (texto.isNull())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        // Lines are broken where the page needs: compare with single blanks.
        corrido = texto.simplified();
    }
    bool contem(const QString& t) const { return corrido.contains(t.simplified()); }

    QString texto, corrido;
};

// Money as the window shows it with the default settings.
QString reais(double v)
{
    QString s = QString::number(std::round(v * 100) / 100, 'f', 2);
    s.replace(u'.', u',');
    const qsizetype virgula = s.indexOf(u',');
    for (qsizetype k = virgula - 3; k > 0; k -= 3)
        s.insert(k, u'.');
    return QStringLiteral("R$ ") + s;
}

TEST_F(Manual, HasEveryChapterInItsContents)
{
    const QStringList capitulos{"Primeiros passos",       "Os cinco valores de um cálculo",
                                "Financiamento com parcelas fixas", "Financiamento pela tabela SAC",
                                "Investimento",           "Comparar (Price × SAC)",
                                "À vista ou parcelado?",  "Quanto rende de verdade?",
                                "O relatório de análise",
                                "Definições e aparência", "Mensagens e o que fazer",
                                "Referência rápida"};
    // The contents on the first page give each chapter a page number, and the
    // running head of that page names the chapter.
    const QStringList paginas = texto.split(u'\f');
    for (const QString& c : capitulos) {
        const QRegularExpression linha(QStringLiteral("\\d+\\. %1\\s+(\\d+)").arg(QRegularExpression::escape(c)));
        const auto m = linha.match(paginas.value(0));
        ASSERT_TRUE(m.hasMatch()) << c.toStdString();
        const int pagina = m.captured(1).toInt();
        ASSERT_LT(pagina - 1, paginas.size()) << c.toStdString();
        EXPECT_TRUE(paginas[pagina - 1].contains(c)) << c.toStdString() << " not on page " << pagina;
    }
    EXPECT_TRUE(contem(QStringLiteral("Página 2 de %1").arg(paginas.size() - 1)));
}

TEST_F(Manual, WorkedExamplesShowTheProgramsResults)
{
    // Financing of 10 000 at 2 % a month over 24 months: the reference
    // figures of the calculation workbook.
    EXPECT_TRUE(contem(QStringLiteral("a parcela é de R$ 528,71 e o valor futuro é de R$ 16.084,37")));
    // SAC of the same: a constant amortisation of 10 000 / 24, plus 2 % of
    // the balance before each instalment.
    const double amortizacao = 10000.0 / 24;
    EXPECT_TRUE(contem(QStringLiteral("A amortização é de %1 por mês").arg(reais(amortizacao))));
    EXPECT_TRUE(contem(reais(amortizacao + 200)));
    EXPECT_TRUE(contem(reais(amortizacao * 1.02)));
    // 1 000 and 300 a month for 24 months at 0,8 %: the future value of both.
    const double f = std::pow(1.008, 24);
    EXPECT_TRUE(contem(QStringLiteral("No fim dos 24 meses você terá %1").arg(reais(1000 * f + 300 * (f - 1) / 0.008))));
}

// A rate as the window shows it with the default settings: three decimals.
QString porcento(double v)
{
    return QString::number(v, 'f', 3).replace(u'.', u',') + u'%';
}

TEST_F(Manual, ComparisonExampleShowsBothSchedules)
{
    // 10 000 in 24 at 2 % a month by the fixed-instalment rule, in whole
    // cents: the instalment rounded half up, each month's interest cut down
    // to the cent, the last instalment whatever settles the balance.
    const qint64 pv = 1000000;
    const double i = 0.02;
    const qint64 pmt = std::llround(std::floor(pv * i / (1 - std::pow(1 + i, -24)) + 0.5));
    qint64 saldo = pv, pago = 0, ultima = 0;
    for (int mes = 1; mes <= 24; ++mes) {
        const qint64 juros = saldo * 2 / 100;
        const qint64 parcela = mes == 24 ? saldo + juros : pmt;
        saldo -= parcela - juros;
        pago += parcela;
        ultima = parcela;
    }
    ASSERT_EQ(saldo, 0);
    EXPECT_TRUE(contem(QStringLiteral("Pela tabela Price as parcelas são de %1, menos a última, de %2, que acerta os "
                                      "centavos; ao todo você paga %3, dos quais %4 de juros.")
                           .arg(reais(pmt / 100.0), reais(ultima / 100.0), reais(pago / 100.0),
                                reais((pago - pv) / 100.0))))
        << corrido.toStdString();
    // SAC: 10 000 / 24 amortised each month, 2 % of the balance owed.
    EXPECT_TRUE(contem(QStringLiteral("Pela SAC a primeira parcela é de %1 e a última de %2")
                           .arg(reais(10000.0 / 24 + 200), reais(10000.0 / 24 * 1.02))));
    // The CSV's heading and first month, as a Brazilian spreadsheet reads them.
    EXPECT_TRUE(contem(QStringLiteral("Nº;Parcela Price;Juros Price;Amortização Price;Saldo devedor Price;Parcela SAC;"
                                      "Juros SAC;Amortização SAC;Saldo devedor SAC")));
    EXPECT_TRUE(contem(QStringLiteral("1;528,71;200,00;328,71;9671,29;616,67;200,00;416,67;9583,33")));
}

// The rate a month at which `fluxos` (month 1, 2, …) are worth `recebido`
// today, by bisection.
double taxa_dos_fluxos(double recebido, const std::vector<double>& fluxos)
{
    const auto valor = [&](double r) {
        double soma = 0;
        for (size_t k = 0; k < fluxos.size(); ++k)
            soma += fluxos[k] / std::pow(1 + r, double(k + 1));
        return soma;
    };
    double baixo = 0, alto = 1;
    for (int k = 0; k < 200; ++k)
        (valor((baixo + alto) / 2) > recebido ? baixo : alto) = (baixo + alto) / 2;
    return (baixo + alto) / 2;
}

// The comparison's example with R$ 1 000 of fees financed, the IOF at
// 0,0082 % a day and 0,38 %, and R$ 15 of insurance a month, worked out
// here: the IOF share of each system, the amount financed, both schedules on
// it and the CET of what is paid against the 10 000 received.
TEST_F(Manual, ComparisonCostsShowTheCet)
{
    const int n = 24;
    const double i = 0.02;
    // Days weighted by the share of the principal repaid each month.
    double dias_price = 0, dias_sac = 0;
    for (int k = 1; k <= n; ++k) {
        const double dias = std::min(30.0 * k, 365.0);
        dias_price += i * std::pow(1 + i, k - 1) / (std::pow(1 + i, n) - 1) * dias;
        dias_sac += dias / n;
    }
    const auto financiado = [](double dias) {
        return std::llround(std::floor(11000.0 / (1 - (0.0038 + 0.000082 * dias)) * 100 + 0.5));
    };
    const qint64 p_price = financiado(dias_price), p_sac = financiado(dias_sac);

    // Price in whole cents; SAC with the amortisation at full precision and
    // each month's interest cut down to the cent.
    std::vector<double> price, sac;
    const qint64 pmt = std::llround(std::floor(p_price * i / (1 - std::pow(1 + i, -n)) + 0.5));
    qint64 saldo = p_price, pago_price = 0;
    for (int mes = 1; mes <= n && saldo > 0; ++mes) {
        const qint64 juros = saldo * 2 / 100;
        const qint64 parcela = mes == n || pmt - juros >= saldo ? saldo + juros : pmt;
        saldo -= parcela - juros;
        pago_price += parcela + 1500;
        price.push_back(parcela / 100.0 + 15);
    }
    double devido = p_sac / 100.0, pago_sac = 0;
    for (int mes = 1; mes <= n; ++mes) {
        const double juros = std::floor(devido * 2 + 1e-9) / 100;
        const double amortizacao = mes == n ? devido : p_sac / 100.0 / n;
        devido -= amortizacao;
        pago_sac += amortizacao + juros + 15;
        sac.push_back(amortizacao + juros + 15);
    }
    const double cet_price = taxa_dos_fluxos(10000, price), cet_sac = taxa_dos_fluxos(10000, sac);
    const auto ano = [](double r) { return porcento((std::pow(1 + r, 12) - 1) * 100); };
    EXPECT_TRUE(contem(QStringLiteral("o valor financiado passa a %1 na Price e %2 na SAC, dos quais %3 e %4 de IOF; o "
                                      "total pago, com o seguro, é de %5 e %6. O CET é de %7 ao mês (%8 ao ano) na "
                                      "Price e de %9 ao mês (%10 ao ano) na SAC")
                           .arg(reais(p_price / 100.0), reais(p_sac / 100.0), reais((p_price - 1100000) / 100.0),
                                reais((p_sac - 1100000) / 100.0), reais(pago_price / 100.0), reais(pago_sac),
                                porcento(cet_price * 100), ano(cet_price), porcento(cet_sac * 100), ano(cet_sac))))
        << corrido.toStdString();
}

TEST_F(Manual, CashOrInstalmentsExampleShowsTheHiddenRate)
{
    // 2 700 cash or 10 instalments of 300, the first at purchase: the rate
    // at which the instalments are worth the price, found by bisection, and
    // their value today at 0,8 % a month.
    const auto valor = [](double taxa) {
        double soma = 0;
        for (int t = 0; t < 10; ++t)
            soma += 300 / std::pow(1 + taxa, t);
        return soma;
    };
    double baixo = 0, alto = 1;
    for (int k = 0; k < 200; ++k)
        (valor((baixo + alto) / 2) > 2700 ? baixo : alto) = (baixo + alto) / 2;
    const double taxa = (baixo + alto) / 2;
    const double hoje = valor(0.008);
    EXPECT_TRUE(contem(QStringLiteral("Juros do parcelamento ao mês: %1.").arg(porcento(taxa * 100))))
        << corrido.toStdString();
    EXPECT_TRUE(contem(QStringLiteral("Juros do parcelamento ao ano: %1").arg(porcento((std::pow(1 + taxa, 12) - 1) * 100))));
    EXPECT_TRUE(contem(QStringLiteral("Parcelas em valores de hoje: %1.").arg(reais(hoje))));
    EXPECT_TRUE(contem(QStringLiteral("À vista é melhor: o parcelamento cobra %1 ao mês e o seu dinheiro rende %2 ao "
                                      "mês; pagando à vista você economiza %3 em valores de hoje.")
                           .arg(porcento(taxa * 100), porcento(0.8), reais(hoje - 2700))));
    EXPECT_TRUE(contem(QStringLiteral("O parcelado não cobra juros: parcele e deixe o dinheiro rendendo.")));
}

// The savings chapter tells where each index the user types is published.
TEST_F(Manual, SavingsChapterSaysWhereToLookTheIndicesUp)
{
    for (const char* fonte : {"taxa DI divulgada diariamente pela B3", "Copom", "Taxa Referencial", "Boletim Focus"})
        EXPECT_TRUE(contem(QString::fromUtf8(fonte))) << fonte;
}

TEST_F(Manual, ReadsWithoutSlips)
{
    // A percent sign doubled, a word doubled, an amount parted from its
    // currency symbol at the end of a line.
    EXPECT_FALSE(texto.contains(QStringLiteral("%%")));
    EXPECT_FALSE(contem(QStringLiteral("parcela a parcela")));
    // The last of 24 SAC instalments: 10 000 / 24 plus 2 % of it.
    EXPECT_TRUE(contem(QStringLiteral("A 24ª parcela é de %1.").arg(reais(10000.0 / 24 * 1.02))));
    const QRegularExpression simbolo_sozinho(QStringLiteral("R\\$[ \\t]*\\n"));
    EXPECT_FALSE(texto.contains(simbolo_sozinho)) << texto.toStdString();
}

TEST_F(Manual, ListsTheKeyboardShortcuts)
{
    const qsizetype referencia = corrido.lastIndexOf(QStringLiteral("Referência rápida"));
    ASSERT_GE(referencia, 0);
    const QString fim = corrido.mid(referencia);
    for (const char* tecla : {"Ctrl+S", "Ctrl+O", "Ctrl+P", "Ctrl++", "Ctrl+-", "Ctrl+0", "F1", "Alt+1", "Esc"})
        EXPECT_TRUE(fim.contains(QString::fromLatin1(tecla))) << tecla;
}

TEST_F(Manual, ExplainsTheRefusalsAsTheProgramWordsThem)
{
    const QString contagem = calc::Verifica_Contagem(2).mensagem;
    ASSERT_FALSE(contagem.isEmpty());
    EXPECT_TRUE(contem(contagem));
    calc::Pedido todos;
    todos.Tipo_Calculo = calc::Financiamento;
    todos.Codigo_Calculo = 31;
    const QString cinco = calc::Verifica_Codigo(todos).mensagem;
    ASSERT_FALSE(cinco.isEmpty());
    EXPECT_TRUE(contem(cinco));
    EXPECT_TRUE(contem(QStringLiteral("Não foi possível inicializar o modulo de cálculo desta aplicação")));
}

TEST_F(Manual, CarriesTheScreenshots)
{
    const QString lista = roda(QStringLiteral("pdfimages"), {QStringLiteral("-list"), kManual});
    if (lista.isNull())
        GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
    // page num type width height ... object ID: pictures of screens and panels
    // are hundreds of pixels wide, the button pictures far less.
    QSet<QString> telas;
    for (const QString& linha : lista.split(u'\n')) {
        const QStringList c = linha.simplified().split(u' ');
        if (c.size() > 10 && c[2] == QLatin1String("image") && c[3].toInt() >= 600)
            telas.insert(c[10]);
    }
    EXPECT_GE(telas.size(), 12) << lista.toStdString();
}

} // namespace
