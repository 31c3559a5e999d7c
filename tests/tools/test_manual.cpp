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
                                "Investimento",           "O relatório de análise",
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
