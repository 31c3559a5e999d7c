// Our printed reports against LibreOffice's printing of the same workbook
// exported with our writer: same paper, same page count and the same words on
// each page (pdftotext), for the reports of several requests. The SAC schedule
// of 360 instalments is fitted to the page width and breaks into pages, so it
// holds only when the columns are as wide on paper and the scale is the same
// whole percentage. Optional: skipped when LibreOffice or poppler-utils are
// not installed.
#include "relatorio_resolvido.h"
#include "sheet/render/page_renderer.h"
#include "sheet/render/paged_output.h"
#include "sheet/xlsx/writer.h"
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

using namespace relatorio_teste;

namespace {

struct Pedido {
    const char* nome;
    uint8_t tipo;
    int codigo;
    double pv;
    int n;
    double juros, pmt, fv;
    bool umaPagina;
};

const Pedido kPedidos[] = {
    {"fin28", calc::Financiamento, 28, 10000, 24, 2, 0, 0, true},
    {"fin7", calc::Financiamento, 7, 0, 0, 2, 1000, 30000, true},
    {"fin29", calc::Financiamento, 29, 10000, 24, 2, 0, 5000, true},
    {"inv28", calc::Investimento, 28, 1000, 36, 0.8, 0, 0, true},
    {"sac1", calc::SAC, 28, 5000, 1, 1.5, 0, 0, true},
    {"sac24", calc::SAC, 28, 100000, 24, 1, 0, 0, true},
    {"sac360", calc::SAC, 28, 350000, 360, 0.9, 0, 0, false},
};

QString executa(const QString& programa, const QStringList& args, int ms = 60000)
{
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(ms))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Pdf {
    int paginas = 0;
    QString papel;
};

Pdf info(const QString& arquivo)
{
    Pdf out;
    const QString t = executa("pdfinfo", {arquivo});
    out.paginas = QRegularExpression("Pages:\\s+(\\d+)").match(t).captured(1).toInt();
    // The size rounded to whole points: we write 595 x 842, LibreOffice 595.304 x 841.89.
    const auto m = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(t);
    out.papel = QStringLiteral("%1 x %2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
    return out;
}

std::multiset<QString> palavras(const QString& arquivo, int primeira, int ultima)
{
    const QString t = executa("pdftotext",
                              {"-q", "-f", QString::number(primeira), "-l", QString::number(ultima), arquivo, "-"});
    std::multiset<QString> out;
    for (const QString& w : t.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        out.insert(w);
    return out;
}

QString diferenca(const std::multiset<QString>& nossas, const std::multiset<QString>& deles)
{
    std::vector<QString> so, sl;
    std::set_difference(nossas.begin(), nossas.end(), deles.begin(), deles.end(), std::back_inserter(so));
    std::set_difference(deles.begin(), deles.end(), nossas.begin(), nossas.end(), std::back_inserter(sl));
    QStringList t;
    for (const QString& w : so)
        t << "<" + w;
    for (const QString& w : sl)
        t << ">" + w;
    return t.join(' ');
}

class RelatorioPdfLibreOffice : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* p : {"soffice", "pdftotext", "pdfinfo"})
            if (QStandardPaths::findExecutable(p).isEmpty())
                GTEST_SKIP() << p << " not installed";
    }
};

TEST_F(RelatorioPdfLibreOffice, SamePagesAndWordsAsLibreOfficePrintingOurXlsx)
{
    QTemporaryDir dir;
    QStringList xlsx;
    for (const Pedido& p : kPedidos) {
        RelatorioResolvido r;
        QString erro;
        ASSERT_TRUE(r.gera(p.tipo, p.codigo, p.pv, p.n, p.juros, p.pmt, p.fv, &erro)) << p.nome << erro.toStdString();
        const QString base = dir.filePath(QString::fromLatin1(p.nome));
        ASSERT_TRUE(sheet::saveXlsx(r.wRelatorio_XLS, base + ".xlsx", &erro)) << erro.toStdString();
        sheet::render::PageRenderer renderer;
        renderer.setWorkbook(&r.wRelatorio_XLS);
        QPdfWriter pdf(base + ".pdf");
        ASSERT_TRUE(sheet::render::paintPages(renderer, pdf));
        xlsx << base + ".xlsx";
    }

    // LibreOffice on a throwaway profile in Brazilian Portuguese, so that
    // numbers show the separators of our reports.
    QTemporaryDir perfil;
    QDir(perfil.path()).mkpath("user");
    QFile xcu(perfil.filePath("user/registrymodifications.xcu"));
    ASSERT_TRUE(xcu.open(QIODevice::WriteOnly));
    xcu.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>pt-BR</value></prop></item>
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooLocale" oor:op="fuse"><value>pt-BR</value></prop></item>
</oor:items>
)");
    xcu.close();
    const QString lo = dir.filePath("lo");
    executa("soffice",
            QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(perfil.path()).toString(), "--headless",
                        "--convert-to", "pdf", "--outdir", lo} +
                xlsx,
            540000);

    for (const Pedido& p : kPedidos) {
        SCOPED_TRACE(p.nome);
        const QString nosso = dir.filePath(QString::fromLatin1(p.nome) + ".pdf");
        const QString deles = lo + "/" + QString::fromLatin1(p.nome) + ".pdf";
        ASSERT_TRUE(QFile::exists(deles)) << "LibreOffice wrote no PDF";
        const Pdf a = info(nosso), b = info(deles);
        EXPECT_EQ(a.papel, b.papel);
        if (p.umaPagina)
            EXPECT_EQ(a.paginas, 1);
        ASSERT_EQ(a.paginas, b.paginas);
        for (int pg = 1; pg <= a.paginas; ++pg)
            EXPECT_EQ(diferenca(palavras(nosso, pg, pg), palavras(deles, pg, pg)), "") << "page " << pg;
    }
}

} // namespace
