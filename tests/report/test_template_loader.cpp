// Loading an embedded workbook: every embedded text gives back its workbook
// with the program's document properties, and every kind of damaged text
// gives the loader's warning with the error's own text.
#include "report/template_loader.h"
#include "resources/workbooks/core_workbook.h"
#include "resources/workbooks/embedded.h"
#include "resources/workbooks/workbooks.h"
#include "sheet/xlsx/writer.h"
#include "sheet/xlsx/zip_archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using report::Aviso_Template;
using report::Prepara_Template;

namespace {

using Membros = std::vector<std::pair<QByteArray, QByteArray>>;  // name, data

// A ZIP of several members, written with libzip, to build damaged packages.
QByteArray zipDe(const Membros& membros)
{
    // The archive is written to an in-memory source. zip_source_keep keeps that source alive after
    // zip_close frees the archive, so its bytes can be read back.
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* fonte = zip_source_buffer_create(nullptr, 0, 0, &erro);
    zip_source_keep(fonte);
    zip_t* za = zip_open_from_source(fonte, ZIP_TRUNCATE, &erro);
    for (const auto& [nome, dados] : membros) {
        // freep = 0 makes libzip borrow the bytes rather than take them, so `membros` must stay
        // alive until zip_close writes the archive. With no members, the result is an empty
        // archive.
        zip_source_t* s = zip_source_buffer(za, dados.constData(), static_cast<zip_uint64_t>(dados.size()), 0);
        zip_file_add(za, nome.constData(), s, ZIP_FL_ENC_UTF_8);
    }
    zip_close(za);
    QByteArray saida;
    // The source is reopened to read the finished archive: seek to the end for its size, back to
    // the start, then read it whole. If reopening fails, the result is empty.
    if (zip_source_open(fonte) == 0) {
        zip_source_seek(fonte, 0, SEEK_END);
        saida.resize(static_cast<qsizetype>(zip_source_tell(fonte)));
        zip_source_seek(fonte, 0, SEEK_SET);
        zip_source_read(fonte, saida.data(), static_cast<zip_uint64_t>(saida.size()));
        zip_source_close(fonte);
    }
    zip_source_free(fonte);
    return saida;
}

// Reads every member in order. A member that fails to read keeps its place with empty data.
Membros membrosDe(const QByteArray& zip)
{
    Membros membros;
    sheet::ZipReader leitor;
    QString erro;
    EXPECT_TRUE(leitor.open(zip, &erro)) << qPrintable(erro);
    for (int i = 0; i < leitor.count(); ++i)
        membros.emplace_back(leitor.name(i).toUtf8(), leitor.read(i, &erro).value_or(QByteArray()));
    return membros;
}

// The Core workbook as xlsx bytes. A write failure gives an empty result and a test failure
// showing the error.
QByteArray coreXlsx()
{
    QString erro;
    const QByteArray xlsx = sheet::writeXlsx(workbooks::buildCoreWorkbook(), &erro);
    EXPECT_FALSE(xlsx.isEmpty()) << qPrintable(erro);
    return xlsx;
}

// The Core package with its members changed by `edita` (which may drop one
// by returning false), packed as the program embeds a workbook.
QString coreAlterado(const std::function<bool(const QByteArray& nome, QByteArray& dados)>& edita)
{
    // Members are taken by value so `edita` can change the data or drop the member before
    // repacking.
    Membros alterados;
    for (auto [nome, dados] : membrosDe(coreXlsx()))
        if (edita(nome, dados))
            alterados.emplace_back(nome, dados);
    // The edited package becomes the single member "Core.xlsx" of an outer ZIP, and that ZIP is
    // Base64-encoded as Latin-1 text.
    return QString::fromLatin1(sheet::makeSingleMemberZip(QStringLiteral("Core.xlsx"), zipDe(alterados)).toBase64());
}

// Cells, formulas, merges and sizes of two workbooks agree.
void comparaConteudo(const sheet::Workbook& a, const sheet::Workbook& b, bool valoresDeFormulas)
{
    ASSERT_EQ(a.sheets.size(), b.sheets.size());
    EXPECT_EQ(a.calc.iterate, b.calc.iterate);
    for (size_t s = 0; s < a.sheets.size(); ++s) {
        const sheet::Worksheet& x = a.sheets[s];
        const sheet::Worksheet& y = b.sheets[s];
        EXPECT_EQ(x.name, y.name);
        // The loops cover the larger extent of the two sheets, so a cell present on only one side
        // fails the comparison.
        const int linhas = std::max(x.rowCount(), y.rowCount());
        const int colunas = std::max(x.colCount(), y.colCount());
        for (int r = 0; r < linhas; ++r) {
            for (int c = 0; c < colunas; ++c) {
                const sheet::Cell* cx = x.find(r, c);
                const sheet::Cell* cy = y.find(r, c);
                const QString fx = cx ? cx->formula : QString();
                const QString fy = cy ? cy->formula : QString();
                EXPECT_EQ(fx, fy) << qPrintable(x.name) << "!" << qPrintable(sheet::cellName(r, c));
                // Formulas are always compared. Values of formula cells are compared only when
                // asked.
                if (fx.isEmpty() || valoresDeFormulas)
                    EXPECT_EQ(x.value(r, c), y.value(r, c)) << qPrintable(x.name) << "!" << qPrintable(sheet::cellName(r, c));
            }
        }
        auto mx = x.merges, my = y.merges;
        // Merges are sorted by corner so that their stored order does not matter.
        const auto ordem = [](const sheet::Range& p, const sheet::Range& q) {
            return std::tie(p.row1, p.col1, p.row2, p.col2) < std::tie(q.row1, q.col1, q.row2, q.col2);
        };
        std::sort(mx.begin(), mx.end(), ordem);
        std::sort(my.begin(), my.end(), ordem);
        EXPECT_EQ(mx, my) << qPrintable(x.name);
    }
}

// Each embedded text must load with no warning and match the workbook its build() describes. Its
// properties must be replaced, with only title, author and comments set. An unknown member name
// gives an empty text.
TEST(PreparaTemplate, CadaWorkbookEmbutidoVoltaComoFoiDescrito)
{
    for (const workbooks::EmbeddedWorkbook& w : workbooks::embeddedWorkbooks()) {
        SCOPED_TRACE(w.memberName);
        const QString texto = embedded::Texto_Workbook(QString::fromUtf8(w.memberName));
        ASSERT_FALSE(texto.isEmpty());
        sheet::Workbook wb;
        QString aviso;
        ASSERT_TRUE(Prepara_Template(texto, wb, &aviso)) << qPrintable(aviso);
        EXPECT_TRUE(aviso.isEmpty());
        comparaConteudo(wb, w.build(), false);

        EXPECT_EQ(wb.properties.title, "Quantivo");
        EXPECT_EQ(wb.properties.author, "Gerado pelo Quantivo - versão 1.0.23");
        EXPECT_EQ(wb.properties.comments,
                  "Gerado pelo Quantivo.\r\n"
                  "Para maiores informações acesse o endereço: https://www.veltrin.com.br\r\n"
                  "by Veltrin Sistemas Ltda. - https://www.veltrin.com.br");
        sheet::DocumentProperties resto = wb.properties;
        resto.title = resto.author = resto.comments = QString();
        EXPECT_TRUE(resto.isEmpty());
    }
    EXPECT_TRUE(embedded::Texto_Workbook(QStringLiteral("Nenhum.xlsx")).isEmpty());
}

TEST(PreparaTemplate, OMesmoTextoDuasVezesDaOMesmoWorkbook)
{
    const QString texto = embedded::Texto_Workbook(QStringLiteral("Core.xlsx"));
    sheet::Workbook primeiro, segundo;
    ASSERT_TRUE(Prepara_Template(texto, primeiro, nullptr));
    // Leftovers of an earlier content must not survive the load.
    segundo.sheet(0).setText(500, 30, QStringLiteral("resto"));
    segundo.sheets.emplace_back(QStringLiteral("Outra"));
    segundo.names.push_back({QStringLiteral("Nome"), QStringLiteral("Core!$A$1")});
    ASSERT_TRUE(Prepara_Template(texto, segundo, nullptr));
    ASSERT_TRUE(Prepara_Template(texto, segundo, nullptr));
    comparaConteudo(primeiro, segundo, true);
    EXPECT_TRUE(segundo.names.empty());
    EXPECT_EQ(primeiro.properties, segundo.properties);
}

// Properties written into the member are discarded: subject and keywords come back empty, and the
// title is replaced.
TEST(PreparaTemplate, PropriedadesDoMembroSaoSubstituidas)
{
    sheet::Workbook wb = workbooks::buildCoreWorkbook();
    wb.properties.subject = QStringLiteral("Assunto antigo");
    wb.properties.keywords = QStringLiteral("chave");
    wb.properties.title = QStringLiteral("Título antigo");
    QString erro;
    const QByteArray xlsx = sheet::writeXlsx(wb, &erro);
    const QString texto = QString::fromLatin1(sheet::makeSingleMemberZip(QStringLiteral("Core.xlsx"), xlsx).toBase64());
    sheet::Workbook alvo;
    ASSERT_TRUE(Prepara_Template(texto, alvo, nullptr));
    EXPECT_EQ(alvo.properties.title, "Quantivo");
    EXPECT_TRUE(alvo.properties.subject.isEmpty());
    EXPECT_TRUE(alvo.properties.keywords.isEmpty());
}

// An outer ZIP whose only member has an empty name is reported as success with no warning, yet the
// target keeps its sheet name, its A1 value and its empty properties.
TEST(PreparaTemplate, MembroSemNomeNaoCarregaNadaMasDaCerto)
{
    const QString texto = QString::fromLatin1(zipDe({{QByteArray(""), coreXlsx()}}).toBase64());
    sheet::Workbook alvo;
    alvo.sheet(0).name = QStringLiteral("Intacta");
    alvo.sheet(0).setNumber(0, 0, 42);
    QString aviso;
    EXPECT_TRUE(Prepara_Template(texto, alvo, &aviso));
    EXPECT_TRUE(aviso.isEmpty());
    EXPECT_EQ(alvo.sheet(0).name, "Intacta");
    EXPECT_EQ(alvo.sheet(0).value(0, 0), sheet::Value(42.0));
    EXPECT_TRUE(alvo.properties.isEmpty());
}

// erro is null where the exact message comes from a library and only a non-empty error is
// required.
struct Danificado {
    const char* descricao;
    QString texto;
    const char* erro;  // the error's own text, when it is ours to know
};

TEST(PreparaTemplate, TextoDanificadoDaOAvisoComOErro)
{
    const QString valido = embedded::Texto_Workbook(QStringLiteral("Core.xlsx"));
    // semMembro drops the named member. corta keeps the first half of its data.
    const auto base64 = [](const QByteArray& b) { return QString::fromLatin1(b.toBase64()); };
    const auto semMembro = [](const char* parte) {
        return [parte](const QByteArray& nome, QByteArray&) { return nome != parte; };
    };
    const auto corta = [](const char* parte) {
        return [parte](const QByteArray& nome, QByteArray& dados) {
            if (nome == parte)
                dados.truncate(dados.size() / 2);
            return true;
        };
    };
    // The line-break and non-Latin-1 cases keep the text's length: two characters become "\r\n",
    // and one becomes one. They therefore fail on the character itself, not on a short group.
    const Danificado casos[] = {
        {"caractere ilegal", QStringLiteral("UEsDBA@@") + valido.mid(8), "Invalid Base64 text: illegal character"},
        {"quebra de linha", valido.left(76) + QStringLiteral("\r\n") + valido.mid(78), "Invalid Base64 text: illegal character"},
        {"fora do Latin-1", valido.left(40) + QStringLiteral("€") + valido.mid(41), "Invalid Base64 text: illegal character"},
        {"sem o ultimo caractere", valido.left(valido.size() - 1), "Invalid Base64 text: incomplete length"},
        {"sem o preenchimento", QStringLiteral("QUI"), "Invalid Base64 text: incomplete length"},
        {"grupo incompleto", valido + QStringLiteral("Q"), "Invalid Base64 text: incomplete length"},
        {"preenchimento", QStringLiteral("QUJD=A=="), nullptr},
        {"texto vazio", QString(), nullptr},
        {"nao e ZIP", base64("isto não é um arquivo zip, só texto comum"), nullptr},
        {"ZIP truncado", base64(QByteArray::fromBase64(valido.toLatin1()).left(300)), nullptr},
        {"membro nao e workbook",
         base64(sheet::makeSingleMemberZip(QStringLiteral("Core.xlsx"), "apenas texto")), nullptr},
        {"membro e ZIP vazio", base64(sheet::makeSingleMemberZip(QStringLiteral("Core.xlsx"), zipDe({}))), nullptr},
        {"XML da folha quebrado", coreAlterado(corta("xl/worksheets/sheet1.xml")), nullptr},
        {"XML do workbook quebrado", coreAlterado(corta("xl/workbook.xml")), nullptr},
        {"sem workbook.xml", coreAlterado(semMembro("xl/workbook.xml")), nullptr},
        {"sem a folha", coreAlterado(semMembro("xl/worksheets/sheet1.xml")), nullptr},
        {"sem rels do workbook", coreAlterado(semMembro("xl/_rels/workbook.xml.rels")), nullptr},
    };
    for (const Danificado& c : casos) {
        SCOPED_TRACE(c.descricao);
        sheet::Workbook alvo;
        alvo.sheet(0).setNumber(0, 0, 1);
        QString aviso;
        EXPECT_FALSE(Prepara_Template(c.texto, alvo, &aviso));
        // This is an ASSERT because the error text is cut out after the prefix.
        ASSERT_TRUE(aviso.startsWith(Aviso_Template)) << qPrintable(aviso);
        const QString erro = aviso.mid(Aviso_Template.size());
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_FALSE(erro.front().isSpace()) << "the error follows the sentence directly";
        if (c.erro)
            EXPECT_EQ(erro, QString::fromUtf8(c.erro));
        // The target's A1, set to 1 before loading, must be empty after any failed load.
        EXPECT_TRUE(sheet::isEmpty(alvo.sheet(0).value(0, 0)));
    }
}

// Every cut of a valid text, at whole Base64 groups, fails cleanly.
TEST(PreparaTemplate, TextoCortadoEmQualquerPontoFalhaSemQuebrar)
{
    const QString valido = embedded::Texto_Workbook(QStringLiteral("Core.xlsx"));
    // Steps of 4 * 37 = 148 characters keep whole Base64 groups, so decoding succeeds and the
    // failure comes from the truncated package. n = 0 covers the empty text, and the last group is
    // never reached.
    for (qsizetype n = 0; n < valido.size() - 4; n += 4 * 37) {
        sheet::Workbook alvo;
        QString aviso;
        EXPECT_FALSE(Prepara_Template(valido.left(n), alvo, &aviso)) << n;
        EXPECT_TRUE(aviso.startsWith(Aviso_Template)) << n;
    }
}

} // namespace
