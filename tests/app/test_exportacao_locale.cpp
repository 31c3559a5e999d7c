// The exported workbook does not depend on the process locale: each report
// (financing, investment, SAC over 360 months, the comparison with extra
// payments and contract costs) exported through the real window under
// pt_BR.UTF-8, whose decimal separator is a comma, and under C. Every number
// a cell or a chart cache holds must be an XML Schema double, the two
// packages must be the same part for part (the timestamps apart), and the
// figures the screen showed must be among the workbook's numbers.
#include "tela_fixture.h"

#include "sheet/xlsx/zip_archive.h"
#include "tests/storage/arquivos_teste.h"
#include "tests/support/ferramentas_pdf.h"
#include "tests/support/locale_processo.h"

#include <QDir>
#include <QRegularExpression>
#include <QTableWidget>
#include <functional>
#include <map>

using namespace testes;
using testing_support::LocaleDoProcesso;

namespace {

// What a report package holds, part by part.
std::map<QString, QByteArray> partes(const QByteArray& pacote)
{
    std::map<QString, QByteArray> p;
    sheet::ZipReader zip;
    QString erro;
    EXPECT_TRUE(zip.open(pacote, &erro)) << erro.toStdString();
    for (int i = 0; i < zip.count(); ++i)
        p[zip.name(i)] = zip.read(i, &erro).value_or(QByteArray("<ilegível>"));
    return p;
}

// The numbers of a worksheet's cells (a <v> of a cell without a type or of
// type "n") and of the charts' caches (<c:v> under a numCache).
QStringList numeros_das_celulas(const QByteArray& xml)
{
    static const QRegularExpression celula(QStringLiteral("<c ([^>]*)>(?:<f[^>]*(?:/>|>.*?</f>))?<v>([^<]*)</v>"));
    QStringList numeros;
    for (auto m = celula.globalMatch(QString::fromUtf8(xml)); m.hasNext();) {
        const auto achado = m.next();
        const QString atributos = achado.captured(1);
        if (!atributos.contains(QLatin1String(" t=\"")) && !atributos.startsWith(QLatin1String("t=\"")))
            numeros << achado.captured(2);
        else if (atributos.contains(QLatin1String("t=\"n\"")))
            numeros << achado.captured(2);
    }
    return numeros;
}

QStringList numeros_dos_graficos(const QByteArray& xml)
{
    static const QRegularExpression cache(QStringLiteral("<c:numCache>(.*?)</c:numCache>"));
    static const QRegularExpression valor(QStringLiteral("<c:v>([^<]*)</c:v>"));
    QStringList numeros;
    for (auto m = cache.globalMatch(QString::fromUtf8(xml)); m.hasNext();)
        for (auto v = valor.globalMatch(m.next().captured(1)); v.hasNext();)
            numeros << v.next().captured(1);
    return numeros;
}

// The lexical space of xsd:double.
bool eh_double_xsd(const QString& s)
{
    static const QRegularExpression forma(
        QStringLiteral("^(?:[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?|-?INF|NaN)$"));
    return forma.match(s).hasMatch();
}

// core.xml with its creation and modification times taken out.
QByteArray sem_datas(QByteArray xml)
{
    static const QRegularExpression data(QStringLiteral("<dcterms:(created|modified)[^>]*>[^<]*</dcterms:\\1>"));
    return QString::fromUtf8(xml).remove(data).toUtf8();
}

// A figure as the screen shows it ("R$ 1.816,49", "2,000%", "24"): its
// value in the unit of the workbook (a percentage as a fraction) and the
// half of its last shown digit.
struct Mostrado {
    QString texto;
    double valor = 0;
    double tolerancia = 0;
};

std::optional<Mostrado> le_mostrado(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral("-?[0-9][0-9.]*(?:,([0-9]+))?"));
    const auto m = numero.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    QString s = m.captured(0);
    s.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    double v = s.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    double meio = 0.5 * std::pow(10.0, -m.captured(1).size());
    if (texto.contains(QLatin1Char('%'))) {
        v /= 100;
        meio /= 100;
    }
    return Mostrado{texto, v, meio * 1.0001};
}

struct Relatorio {
    const char* nome;
    // Opens the screen, types the request and calculates.
    std::function<void(app::TpTela&)> calcula;
    // The figures the screen shows once calculated.
    std::function<QStringList(app::TpTela&)> na_tela;
};

class ExportacaoNoLocale : public TelaTest {
protected:
    QTemporaryDir pasta;

    template <typename T>
    T* controle(const char* nome)
    {
        T* w = tela->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }

    // Where the exports of `r` under `locale` go, without an extension: the
    // locale's name without its points, which the exports would take for one.
    QString arquivo(const Relatorio& r, const char* locale) const
    {
        return QDir(pasta.path()).filePath(QStringLiteral("%1_%2").arg(QLatin1String(r.nome), QString::fromLatin1(locale).remove(u'.')));
    }

    // Calculates the report's request under `locale`, exports the workbook
    // with the spreadsheet button and returns the package; the figures on
    // screen go to `mostrados`.
    QByteArray exporta(const Relatorio& r, const char* locale, QStringList& mostrados)
    {
        LocaleDoProcesso local(locale);
        EXPECT_TRUE(local.ok()) << "the locale " << locale
                                << " is missing (scripts/deps.sh generates pt_BR.UTF-8)";
        app::TpTela& t = abre();
        r.calcula(t);
        mostrados = r.na_tela(t);
        EXPECT_TRUE(t.btAnalise->isVisible()) << r.nome;
        clica(t.btAnalise);
        dialogos.reset();
        const QString nome = arquivo(r, locale);
        dialogos.saveAnswer = nome;
        clica(t.btXLS);
        EXPECT_TRUE(dialogos.texts("error").isEmpty()) << dialogos.texts("error").join('|').toStdString();
        // The PDF of the same report, for the comparison below.
        clica(t.btPDF);
        EXPECT_TRUE(dialogos.texts("error").isEmpty()) << dialogos.texts("error").join('|').toStdString();
        return le_arquivo(nome + QStringLiteral(".XLSx"));
    }
};

QStringList textos(std::initializer_list<const QLabel*> rotulos)
{
    QStringList t;
    for (const QLabel* l : rotulos)
        t << l->text();
    return t;
}

TEST_F(ExportacaoNoLocale, OPacoteNaoDependeDoLocaleDoProcesso)
{
    const Relatorio relatorios[] = {
        {"financiamento",
         [](app::TpTela& t) {
             clica(t.lbPrice);
             calcula_financiamento(t);
         },
         [](app::TpTela& t) { return textos({t.lRes_Presente, t.lRes_Qtde, t.lRes_Juros, t.lRes_Parcela}); }},
        {"investimento",
         [](app::TpTela& t) {
             clica(t.lbInvestimento);
             for (QCheckBox* ck : {t.ckQtde_Inv, t.ckJuros_Inv, t.ckParcela_Inv})
                 marca(ck, true);
             digita(t.edQtde_Inv, QStringLiteral("36"));
             digita(t.edJuros_Inv, QStringLiteral("0,79"));
             digita(t.edParcela_Inv, QStringLiteral("1.250,50"));
             clica(t.btAnalisar);
         },
         [](app::TpTela& t) { return textos({t.lRes_Qtde_Inv, t.lRes_Juros_Inv, t.lRes_Parcela_Inv, t.lRes_Futuro_Inv}); }},
        {"sac360",
         [](app::TpTela& t) {
             clica(t.lbSAC);
             digita(t.edPresente_SAC, QStringLiteral("399879,61"));
             digita(t.edQtde_SAC, QStringLiteral("360"));
             digita(t.edJuros_SAC, QStringLiteral("0,89"));
             clica(t.btAnalisar);
         },
         [](app::TpTela& t) { return textos({t.lRes_Inicial_SAC, t.lRes_Final_SAC}); }},
        {"comparacao",
         [this](app::TpTela& t) {
             clica(t.lbComparar);
             digita(controle<widgets::MoneyEdit>("edPresente_Cmp"), QStringLiteral("45000"));
             digita(controle<widgets::MoneyEdit>("edQtde_Cmp"), QStringLiteral("48"));
             digita(controle<widgets::MoneyEdit>("edJuros_Cmp"), QStringLiteral("1,79"));
             clica(controle<QRadioButton>("Mes_Cmp"));
             digita(controle<widgets::MoneyEdit>("edTarifa_Cmp"), QStringLiteral("1200"));
             marca(controle<QCheckBox>("ckIOF_Cmp"), true);
             digita(controle<widgets::MoneyEdit>("edSeguro_Cmp"), QStringLiteral("25,90"));
             digita(controle<widgets::MoneyEdit>("edExtraMes_Cmp"), QStringLiteral("12"));
             digita(controle<widgets::MoneyEdit>("edExtraValor_Cmp"), QStringLiteral("5000"));
             digita(controle<widgets::MoneyEdit>("edExtraCada_Cmp"), QStringLiteral("12"));
             clica(controle<QWidget>("btExtraIncluir_Cmp"));
             clica(t.btAnalisar);
         },
         [this](app::TpTela&) {
             QStringList t;
             const QTableWidget* resumo = controle<QTableWidget>("tbResumo_Cmp");
             for (int r = 0; r < resumo->rowCount(); ++r)
                 for (int c = 0; c < resumo->columnCount(); ++c)
                     if (const QTableWidgetItem* item = resumo->item(r, c))
                         t << item->text();
             return t;
         }},
    };

    for (const Relatorio& r : relatorios) {
        SCOPED_TRACE(r.nome);
        QStringList tela_br, tela_c;
        const auto br = partes(exporta(r, testing_support::kLocaleBrasil, tela_br));
        const auto c = partes(exporta(r, "C", tela_c));
        ASSERT_FALSE(br.empty());
        EXPECT_EQ(tela_br, tela_c); // the screen follows QLocale, not the process locale

        // Part for part the same, the timestamps apart.
        ASSERT_EQ(br.size(), c.size());
        for (const auto& [nome, dados] : br) {
            SCOPED_TRACE(nome.toStdString());
            ASSERT_TRUE(c.count(nome));
            if (nome == QLatin1String("docProps/core.xml"))
                EXPECT_EQ(sem_datas(dados), sem_datas(c.at(nome)));
            else
                EXPECT_TRUE(dados == c.at(nome)) << "the part differs between pt_BR.UTF-8 and C";
        }

        // The PDF reads the same: its pages' text and its document
        // information, the times of writing apart.
        if (testing_support::ferramentasPdf()) {
            const QString pdf_br = arquivo(r, testing_support::kLocaleBrasil) + QStringLiteral(".PDF");
            const QString pdf_c = arquivo(r, "C") + QStringLiteral(".PDF");
            EXPECT_EQ(testing_support::pdfTexto(pdf_br), testing_support::pdfTexto(pdf_c));
            auto info_br = testing_support::pdfInfo(pdf_br), info_c = testing_support::pdfInfo(pdf_c);
            for (const char* data : {"CreationDate", "ModDate"}) {
                info_br.remove(QLatin1String(data));
                info_c.remove(QLatin1String(data));
            }
            EXPECT_EQ(info_br, info_c);
            EXPECT_FALSE(info_br.isEmpty());
        }

        // Every number is an xsd:double, and the screen's figures are there.
        std::vector<double> numeros;
        for (const auto& [nome, dados] : br) {
            QStringList lidos;
            if (nome.startsWith(QLatin1String("xl/worksheets/")))
                lidos = numeros_das_celulas(dados);
            else if (nome.startsWith(QLatin1String("xl/charts/")))
                lidos = numeros_dos_graficos(dados);
            for (const QString& n : lidos) {
                EXPECT_TRUE(eh_double_xsd(n)) << nome.toStdString() << ": " << n.toStdString();
                numeros.push_back(n.toDouble());
            }
        }
        EXPECT_FALSE(numeros.empty());
        // A figure is there as a number cell, or as the very text of a cell
        // that the report writes for people (a summary row's "2,226%").
        const QString textos_celulas = QString::fromUtf8(br.count(QStringLiteral("xl/sharedStrings.xml"))
                                                             ? br.at(QStringLiteral("xl/sharedStrings.xml"))
                                                             : QByteArray());
        for (const QString& texto : tela_br) {
            const auto m = le_mostrado(texto);
            if (!m)
                continue;
            const bool achado = std::any_of(numeros.begin(), numeros.end(),
                                            [&](double x) { return std::abs(x - m->valor) <= m->tolerancia; })
                || textos_celulas.contains(QLatin1Char('>') + texto.toHtmlEscaped() + QLatin1Char('<'));
            EXPECT_TRUE(achado) << "the screen's " << texto.toStdString() << " is not in the workbook";
        }
    }
}

} // namespace
