#pragma once
// The check of a house-loan contract's two dates. The due dates and the
// annual rate of the payments on them (the CET) are those of every dated
// contract (vencimentos.h, taxa_datas.h); the house loan takes its dates as
// dates, not as typed texts, and allows up to 12 months before the first
// instalment.
#include <QDate>
#include <QString>

namespace calc {

// Which of the two dates a refusal points at.
enum class Campo_Data_Imovel : quint8 { Nenhum, Contrato, Primeiro };

struct Recusa_Data_Imovel {
    QString mensagem;  // empty: the dates can be used
    Campo_Data_Imovel foco = Campo_Data_Imovel::Nenhum;
};

// Both must be dates, and the first due date must fall after the signing
// date and at most 12 months after it.
Recusa_Data_Imovel Verifica_Datas_Imovel(const QDate& contrato, const QDate& primeiro);

} // namespace calc
