/*
 * Turns a product's rates into the logarithm of one business day's growth factor and tabulates
 * that factor's powers. A deposit's growth over n business days is then a single look-up.
 */
#include "fator_diario.h"

#include <cmath>

namespace calc {

double CDI_Diario(double cdi_anual)
{
    return std::expm1(std::log1p(cdi_anual / 100) / 252);
}

double Log_Fator_Diario(const Produto_Plano& produto, const Indices_Rende& indices)
{
    double anual = 0;  // ln of the yearly factor, for the products quoted a year
    double log_f = 0;
    switch (produto.Tipo) {
    case Produto_Rende::CDB:
    case Produto_Rende::LCI:
        // A CDI product earns its typed share of the CDI's daily rate. E.g. 100% of a 10% CDI
        // gives about 0.000378 a day.
        log_f = std::log1p(produto.Taxa / 100 * CDI_Diario(indices.CDI));
        break;
    case Produto_Rende::Prefixado:
        anual = std::log1p(produto.Taxa / 100);
        break;
    case Produto_Rende::IPCA:
        anual = std::log1p(produto.Taxa / 100) + std::log1p(indices.IPCA / 100);
        break;
    case Produto_Rende::Selic:
        anual = std::log1p(indices.Selic / 100) + std::log1p(produto.Taxa / 100);
        break;
    case Produto_Rende::Nenhum:
    case Produto_Rende::Poupanca:
        break;
    }
    // The annual rates and the custody fee are added as logarithms and spread over 252 business
    // days. Nenhum and Poupanca reach here with the fee alone.
    return log_f + (anual + std::log1p(-produto.Custodia / 100)) / 252;
}

std::vector<double> Fatores_Acumulados(double log_fator, int dias)
{
    std::vector<double> f(static_cast<size_t>(dias) + 1);
    for (int n = 0; n <= dias; ++n)
        f[static_cast<size_t>(n)] = std::exp(n * log_fator);
    return f;
}

} // namespace calc
