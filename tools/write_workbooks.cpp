// Build-time writer of the embedded workbooks. For every workbook of the
// registry it writes, into the output folder:
//   <member>       the XLSX file itself, for a look with a spreadsheet program
//   <member>.b64   the Base64 text (one line) of a one-member deflate ZIP
//                  holding it, which the program carries as a resource
// and a resource collection file listing the .b64 files.
//
// usage: write_workbooks OUTPUT_FOLDER QRC_NAME
#include "resources/workbooks/workbooks.h"
#include "sheet/formula/calculator.h"
#include "sheet/xlsx/writer.h"
#include "sheet/xlsx/zip_archive.h"

#include <QDir>
#include <QSaveFile>
#include <QString>
#include <cstdio>

namespace {

bool grava(const QString& caminho, const QByteArray& dados)
{
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit()) {
        std::fprintf(stderr, "write_workbooks: cannot write %s: %s\n", qPrintable(caminho),
                     qPrintable(f.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_workbooks OUTPUT_FOLDER QRC_NAME\n");
        return 2;
    }
    const QDir saida(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(saida.path())) {
        std::fprintf(stderr, "write_workbooks: cannot create %s\n", argv[1]);
        return 1;
    }

    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/workbooks\">\n";
    for (const workbooks::EmbeddedWorkbook& w : workbooks::embeddedWorkbooks()) {
        const QString membro = QString::fromUtf8(w.memberName);
        sheet::Workbook wb = w.build();
        // Store current results with the formulas, as a spreadsheet program
        // would, so the file shows its values when opened as it is.
        sheet::recalculate(wb);
        QString erro;
        const QByteArray xlsx = sheet::writeXlsx(wb, &erro);
        if (xlsx.isEmpty()) {
            std::fprintf(stderr, "write_workbooks: %s: %s\n", w.memberName, qPrintable(erro));
            return 1;
        }
        const QByteArray zip = sheet::makeSingleMemberZip(membro, xlsx);
        if (zip.isEmpty()) {
            std::fprintf(stderr, "write_workbooks: %s: cannot pack\n", w.memberName);
            return 1;
        }
        if (!grava(saida.filePath(membro), xlsx) || !grava(saida.filePath(membro + ".b64"), zip.toBase64()))
            return 1;
        qrc += "  <file>" + membro.toUtf8() + ".b64</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    return grava(saida.filePath(QString::fromLocal8Bit(argv[2])), qrc) ? 0 : 1;
}
