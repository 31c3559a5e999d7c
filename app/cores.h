#pragma once
// The colours of the light look, as the form is designed (ARGB).
#include <QColor>

namespace app::cores {

inline constexpr QRgb Janela = 0xFFF0FFFF; // azure window fill
inline constexpr QRgb Navy = 0xFF000080; // menu stroke and labels, result labels
inline constexpr QRgb Branco = 0xFFFFFFFF;
inline constexpr QRgb Preto = 0xFF000000;
inline constexpr QRgb Vermelho = 0xFFFF0000; // the "too many marks" banner strip
inline constexpr QRgb Price = 0xFF4169E1; // royal blue, financing panel
inline constexpr QRgb Price_Borda = 0xFF0000FF; // blue
inline constexpr QRgb SAC = 0xFF5F9EA0; // cadet blue
inline constexpr QRgb Investimento = 0xFF4B0082; // indigo
inline constexpr QRgb Comparar = 0xFF2E8B57; // sea green, Price × SAC comparison panel
inline constexpr QRgb Config = 0xFFFF4500; // orange red, settings panel
inline constexpr QRgb Config_Borda = 0xFFD2691E; // chocolate
inline constexpr QRgb Salvar = 0xFF1E90FF; // dodger blue, save and list panels
inline constexpr QRgb Linha_Impar = 0xFFFCFCD6; // pale yellow rows (1st, 3rd, 5th ...)
inline constexpr QRgb Linha_Par = 0xFFF0F8FF; // alice blue rows (2nd, 4th ...)

} // namespace app::cores
