#include "saldo_pro_rata.h"

#include "centavos.h"

#include <cmath>
#include <limits>

namespace calc {

qint64 Saldo_Pro_Rata(qint64 valor, double juros_percentual, int dias)
{
    if (dias == 0)
        return valor;
    const double fator = std::exp(dias / 30.0 * std::log1p(juros_percentual / 100));
    const double centavos = static_cast<double>(valor) * fator;
    // Beyond what a count of cents holds: the caller refuses it as too large.
    if (!(centavos < 0x1p62))
        return std::numeric_limits<qint64>::max();
    return Arredonda_Centavos(centavos);
}

} // namespace calc
