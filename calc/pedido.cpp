/*
 * Packs which of the five values are known into the bits of one integer and reads a bit back.
 */
#include "pedido.h"

namespace calc {

int Calcula_Codigo(bool pv, bool n, bool i, bool pmt, bool fv)
{
    return (pv ? 16 : 0) + (n ? 8 : 0) + (i ? 4 : 0) + (pmt ? 2 : 0) + (fv ? 1 : 0);
}

bool Conhece_Valor(int codigo, int posicao)
{
    if (posicao < 1 || posicao > 5)
        return false;
    return (codigo >> (posicao - 1)) & 1;
}

} // namespace calc
