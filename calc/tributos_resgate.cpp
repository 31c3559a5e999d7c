#include "tributos_resgate.h"

#include "centavos.h"

#include <array>
#include <limits>

namespace calc {

namespace {

constexpr std::array<int, 30> kIOF{0,  96, 93, 90, 86, 83, 80, 76, 73, 70, 66, 63, 60, 56, 53,
                                   50, 46, 43, 40, 36, 33, 30, 26, 23, 20, 16, 13, 10, 6,  3};

// A tax of `base` cents (full precision) at `partes` parts of `escala`, cut
// down to whole cents; a product within its own rounding error of a whole
// cent is that cent.
qint64 corta(double base, int partes, int escala)
{
    const double centavos = base * partes / escala;
    const double tolerancia = 8 * std::numeric_limits<double>::epsilon() * centavos;
    return static_cast<qint64>(Corta_Centavos(centavos, tolerancia));
}

} // namespace

int Aliquota_IOF(int dias)
{
    return dias >= 1 && dias < static_cast<int>(kIOF.size()) ? kIOF[static_cast<size_t>(dias)] : 0;
}

int Aliquota_IR(int dias)
{
    if (dias <= 180)
        return 225;
    if (dias <= 360)
        return 200;
    if (dias <= 720)
        return 175;
    return 150;
}

Tributos Tributos_Resgate(double rendimento, int dias, bool com_iof, bool com_ir)
{
    Tributos t;
    if (!(rendimento > 0))
        return t;
    if (com_iof)
        t.IOF = corta(rendimento, Aliquota_IOF(dias), 100);
    if (com_ir)
        t.IR = corta(rendimento - static_cast<double>(t.IOF), Aliquota_IR(dias), 1000);
    return t;
}

} // namespace calc
