/*
 * Checks a house loan's signing and first due dates in a fixed order and returns the first refusal
 * found, naming the date it concerns; an empty refusal means both dates can be used.
 */
#include "imovel_datas.h"


namespace calc {

Recusa_Data_Imovel Verifica_Datas_Imovel(const QDate& contrato, const QDate& primeiro)
{
    if (!contrato.isValid())
        return {QStringLiteral("A data da contratação não é uma data válida. Informe-a no formato dd/mm/aaaa."),
                Campo_Data_Imovel::Contrato};
    if (!primeiro.isValid())
        return {QStringLiteral("A data do 1º vencimento não é uma data válida. Informe-a no formato dd/mm/aaaa."),
                Campo_Data_Imovel::Primeiro};
    if (primeiro <= contrato)
        return {QStringLiteral("O 1º vencimento deve ser posterior à data da contratação."),
                Campo_Data_Imovel::Primeiro};
    // A signing on the 15th of March allows a first due date up to the 15th of March of the next
    // year, that day included.
    if (primeiro > contrato.addMonths(12))
        return {QStringLiteral("O 1º vencimento não pode ficar mais de 12 meses depois da data da contratação."),
                Campo_Data_Imovel::Primeiro};
    return {};
}

} // namespace calc
