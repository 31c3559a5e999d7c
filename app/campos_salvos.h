#pragma once
// Putting a saved number back into its edit, by the rule every screen keeps
// to: a number the edit cannot hold as it is (too many integer digits, a
// sign or decimals in a count, no finite number at all) reads as no number,
// 0, never as the digits that would fit.
#include <optional>

namespace widgets {
class MoneyEdit;
}

namespace app {

// Whether the edit holds `valor` as it is, by the edit's own rules: its
// length, its integer digits, its kind (no sign and no decimals in a count).
// Decimals may be dropped as the edit drops them to fit; integer digits never.
bool Cabe_No_Edit(const widgets::MoneyEdit& ed, double valor);

// `valor` when it is there and fits the edit, else 0.
double Valor_Salvo(const widgets::MoneyEdit& ed, std::optional<double> valor);

// Puts Valor_Salvo() into the edit.
void Coloca_Valor_Salvo(widgets::MoneyEdit& ed, std::optional<double> valor);

} // namespace app
