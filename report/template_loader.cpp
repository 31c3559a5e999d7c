/*
 * Decodes Base64 text, reads the first member of the ZIP it holds and opens that member as an XLSX
 * workbook into the target, then sets the program's document properties on it. Every failure goes
 * through fail, which empties the target and builds the warning from Aviso_Template and the
 * error's own text. base64ErrorText turns Qt's decoding status into that text.
 */
#include "template_loader.h"

#include "calc/fabricante.h"
#include "sheet/xlsx/reader.h"
#include "sheet/xlsx/zip_archive.h"

#include <QByteArray>

namespace report {

// fail appends the error text right after the colon, with no space or line break between them.
const QString Aviso_Template = QStringLiteral("Ocorreu o erro abaixo a preparação do template:");

namespace {

QString base64ErrorText(QByteArray::Base64DecodingStatus status)
{
    switch (status) {
    case QByteArray::Base64DecodingStatus::IllegalInputLength:
        return QStringLiteral("Invalid Base64 text: incomplete length");
    case QByteArray::Base64DecodingStatus::IllegalCharacter:
        return QStringLiteral("Invalid Base64 text: illegal character");
    case QByteArray::Base64DecodingStatus::IllegalPadding:
        return QStringLiteral("Invalid Base64 text: illegal padding");
    case QByteArray::Base64DecodingStatus::Ok:
        break;
    }
    return QStringLiteral("Invalid Base64 text");
}

void defineProperties(sheet::Workbook& wb)
{
    namespace f = calc::fabricante;
    // Resetting the properties first drops every other property the template carried, so only
    // title, author and comments are set.
    wb.properties = {};
    wb.properties.title = f::Programa;
    wb.properties.author = QStringLiteral("Gerado pelo ") + f::Programa + QStringLiteral(" - versão ") + f::Versao;
    wb.properties.comments = QStringLiteral("Gerado pelo ") + f::Programa + QStringLiteral(".\r\n") +
                             QStringLiteral("Para maiores informações acesse o endereço: ") + f::Site +
                             QStringLiteral("\r\n") + QStringLiteral("by ") + f::Empresa + QStringLiteral(" - ") +
                             f::Site;
}

bool fail(const QString& error, sheet::Workbook& target, QString* warning)
{
    // Clearing the target means a failed load never leaves a previous workbook behind.
    target.clear();
    if (warning)
        *warning = Aviso_Template + error;
    return false;
}

} // namespace

bool Prepara_Template(const QString& base64Text, sheet::Workbook& target, QString* warning)
{
    // The text is padded to whole groups of four; Qt's decoder would take a
    // cut-off group without complaint, so the length is checked here.
    if (base64Text.size() % 4 != 0)
        return fail(base64ErrorText(QByteArray::Base64DecodingStatus::IllegalInputLength), target, warning);
    // Anything outside Latin-1 becomes "?", which the decoder refuses.
    const auto decoded =
        QByteArray::fromBase64Encoding(base64Text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return fail(base64ErrorText(decoded.decodingStatus), target, warning);

    QString error;
    const std::optional<sheet::ZipMember> member = sheet::readZipMember(*decoded, 0, &error);
    if (!member)
        return fail(error, target, warning);
    if (member->name.isEmpty())
        return true;

    // The XLSX is read into a separate workbook and moved into target only on success, so target
    // holds no half-read workbook; on failure, fail clears it.
    sheet::Workbook loaded;
    if (!sheet::readXlsx(member->data, loaded, &error))
        return fail(error, target, warning);
    target = std::move(loaded);
    defineProperties(target);
    return true;
}

} // namespace report
