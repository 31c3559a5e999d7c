#pragma once
// The taxes on the redemption of one deposit of a fixed-income product: IOF
// on the yield of a deposit redeemed before 30 calendar days (a regressive
// table, 96 % on day 1 down to 3 % on day 29), then income tax on the yield
// left after that IOF, by the calendar days the deposit stayed invested:
// up to 180 days 22,5 %, 181 to 360 days 20 %, 361 to 720 days 17,5 %, over
// 720 days 15 %. Each tax is cut down to whole cents, deposit by deposit;
// a yield of zero or less pays neither.
//
// Inline: the savings comparison taxes every deposit on every month row.
#include "centavos.h"

#include <QtGlobal>

#include <array>
#include <limits>

namespace calc {

// IOF rate in whole percent for a deposit redeemed after `dias` calendar
// days (1 or more): 96 on day 1, ..., 3 on day 29, 0 from day 30 on.
inline int Aliquota_IOF(int dias)
{
    constexpr std::array<int, 30> tabela{0,  96, 93, 90, 86, 83, 80, 76, 73, 70, 66, 63, 60, 56, 53,
                                         50, 46, 43, 40, 36, 33, 30, 26, 23, 20, 16, 13, 10, 6,  3};
    return dias >= 1 && dias < static_cast<int>(tabela.size()) ? tabela[static_cast<size_t>(dias)] : 0;
}

// Income-tax rate in tenths of a percent (225, 200, 175 or 150) after
// `dias` calendar days (1 or more).
inline int Aliquota_IR(int dias)
{
    return dias <= 180 ? 225 : dias <= 360 ? 200 : dias <= 720 ? 175 : 150;
}

// The same as a fraction (0.225 for 22,5 %).
inline double Fracao_IR(int dias)
{
    return Aliquota_IR(dias) / 1000.0;
}

struct Tributos {
    qint64 IOF = 0;  // cents
    qint64 IR = 0;   // cents
};

// A tax of `base` cents (full precision) at `fracao` (the rate as a
// fraction), cut down to whole cents. `bruto` is the grown amount the base
// was taken from: a yield computed from a growth factor carries rounding
// errors of a few units of the last place of that amount (more over long
// terms), so a tax within that error below a whole cent is that cent. A
// year of 252 business days at 12 % turns R$ 1.000,00 into exactly
// R$ 1.120,00, and 17,5 % of its yield is R$ 21,00, not R$ 20,99.
inline qint64 Corta_Tributo(double base, double fracao, double bruto)
{
    const double centavos = base * fracao;
    return static_cast<qint64>(
        Corta_Centavos(centavos, 64 * std::numeric_limits<double>::epsilon() * bruto * fracao));
}

// The taxes on a deposit of `deposito` cents grown to `bruto` cents (full
// precision) after `dias` calendar days; `com_ir` false for the products
// exempt from income tax (they still pay IOF), `com_iof` false for those
// exempt from both.
inline Tributos Tributos_Resgate(double bruto, double deposito, int dias, bool com_iof, bool com_ir)
{
    Tributos t;
    const double rendimento = bruto - deposito;
    if (!(rendimento > 0))
        return t;
    if (com_iof && dias < 30)
        t.IOF = Corta_Tributo(rendimento, Aliquota_IOF(dias) * 0.01, bruto);
    if (com_ir)
        t.IR = Corta_Tributo(rendimento - static_cast<double>(t.IOF), Fracao_IR(dias), bruto);
    return t;
}

} // namespace calc
