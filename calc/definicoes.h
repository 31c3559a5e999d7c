#pragma once
// The program's settings values and the two fixed paths. They live for the
// whole run; the settings file and the settings screen overwrite them.
#include <QString>
#include <cstdint>

namespace calc {

extern QString Moeda;               // currency symbol shown before money values
extern int Precisao_Valores;        // decimals of money values, 0..5
extern int Precisao_Percentuais;    // decimals of percentages, 0..5
extern bool Maximizada;             // start with the window maximised
extern bool Ocultar;                // hide the side menu when an option is chosen
extern int Modo_Tela;               // 0 light, 1 dark
extern bool Nomear;                 // several named saves per calculator
extern uint32_t Cor_Destaque;       // ARGB fill of the chosen menu entry
extern uint32_t Cor_Menu;           // ARGB fill of the other menu entries
extern QString Formato_Valor_Cache;       // last mask built by Ret_VLR
extern QString Formato_Percentual_Cache;  // last mask built by Ret_PER

extern QString Pasta_Dados;     // <documents>/QUANTIVO
extern QString Arquivo_Manual;  // <program folder>/Quantivo.pdf

// Puts every settings value back to its default (the paths are left alone).
void Restaura_Padroes();

} // namespace calc
