/*
 * Decides whether a saved number fits a MoneyEdit by the edit's own length and validator, and puts
 * 0 in its place when it does not. Cabe_No_Edit does the check, and the other two functions build
 * on it.
 */
#include "app/campos_salvos.h"

#include "widgets/money_edit.h"

#include <QValidator>
#include <cmath>

namespace app {

bool Cabe_No_Edit(const widgets::MoneyEdit& ed, double valor)
{
    // NaN and infinities never fit.
    if (!std::isfinite(valor))
        return false;
    const int casas = ed.kind() == widgets::MoneyEdit::Kind::Numeric ? 0 : ed.precision();
    // The text is tried from the edit's full precision down to no decimals. A count tries only 0,
    // so decimals can be dropped, but the integer digits must pass every time.
    for (int d = casas; d >= 0; --d) {
        QString texto = widgets::MoneyEdit::formatted(valor, d, false);
        int pos = 0;
        if (texto.size() <= ed.maxLength() && ed.validator()->validate(texto, pos) == QValidator::Acceptable)
            return true;
    }
    return false;
}

double Valor_Salvo(const widgets::MoneyEdit& ed, std::optional<double> valor)
{
    return valor && Cabe_No_Edit(ed, *valor) ? *valor : 0.0;
}

void Coloca_Valor_Salvo(widgets::MoneyEdit& ed, std::optional<double> valor)
{
    ed.setFloatValue(Valor_Salvo(ed, valor));
}

} // namespace app
