/*
 * Builds the report's spreadsheet format codes from the screen masks. Money becomes a four-section
 * accounting code, and a percentage becomes its mask plus "%".
 */
#include "formatos_planilha.h"

namespace calc {

QString Formato_Moeda(const QString& moeda, const QString& mascara_valor)
{
    QString simbolo;
    for (const QChar ch : moeda) {
        // Each character is backslash-escaped so the format treats it as literal text.
        simbolo += u'\\';
        simbolo += ch;
    }
    simbolo += QStringLiteral("\\ * ");
    return QStringLiteral("_-") + simbolo + mascara_valor + QStringLiteral("_-;\\-") + simbolo + mascara_valor +
           QStringLiteral("_-;_-") + simbolo + QStringLiteral("\"-\"??_-;_-@_-");
}

QString Formato_Percentual(const QString& mascara_percentual)
{
    return mascara_percentual + u'%';
}

} // namespace calc
