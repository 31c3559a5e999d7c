#pragma once
// The savings plan the screen-capture tool and the screen benchmark type:
// R$ 20 000 on 31/03/2025 and R$ 1 000 a month, CDI 10,65 %, Selic 10,75 %,
// TR 0,08 %, IPCA 4,5 %, in poupança, a CDB at 110 % of the CDI (custody
// 0,2 %), an LCI at 92 % and IPCA + 6 % (custody 0,2 %).
#include "app/painel_rende.h"
#include "widgets/money_edit.h"

#include <QDate>
#include <QDateEdit>

namespace exemplos {

inline void Preenche_Rende(app::PainelRende& p, int meses)
{
    p.edInicial_Rende->setFloatValue(20000);
    p.edAporte_Rende->setFloatValue(1000);
    p.edInicio_Rende->setDate(QDate(2025, 3, 31));
    p.Poe_Meses(meses);
    p.edCDI_Rende->setFloatValue(10.65);
    p.edSelic_Rende->setFloatValue(10.75);
    p.edTR_Rende->setFloatValue(0.08);
    p.edIPCA_Rende->setFloatValue(4.5);
    const struct {
        calc::Produto_Rende tipo;
        double taxa, custodia;
    } produtos[] = {{calc::Produto_Rende::Poupanca, 0, 0},
                    {calc::Produto_Rende::CDB, 110, 0.2},
                    {calc::Produto_Rende::LCI, 92, 0},
                    {calc::Produto_Rende::IPCA, 6, 0.2}};
    for (int i = 0; i < 4; ++i) {
        p.Escolhe_Produto(i, produtos[i].tipo);
        p.edTaxa_Rende[i]->setFloatValue(produtos[i].taxa);
        p.edCustodia_Rende[i]->setFloatValue(produtos[i].custodia);
    }
}

} // namespace exemplos
